// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the seed corpora of the fuzzers from files that the program
// itself produces: code files after real encodings, packed lines, input
// texts, and tree files of the library's value kinds.
#include "coder/Huffman.h"
#include "library/baseClss.h"
#include "library/treeclss.h"
#include "practice/Art.h"
#include "practice/Loesung.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps bytes such as 10 and 13 as they are on every platform; a file already there is
// replaced.
void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// The reverse of fuzz::splitAtZero: the zero byte stands between lines, not behind the last, so
// "a", "", "b" becomes a, 0, 0, b. It holds only for lines without a zero byte of their own.
std::string joinAtZero(const TZeilen& lines) {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i)
            s += '\0';
        s += lines[i];
    }
    return s;
}

// Some literals are broken in two because a \x escape takes in every hex digit after it: in "\xFC"
// followed by "ber", the b and e would join the number. The last text has a line of 200 + 55 = 255
// characters, the longest that packer::kMaxZeile allows.
const std::vector<TZeilen> kTexte = {
    {"abc"},
    {"aabbccdd"},
    {"tttttttte"},
    {"Der Weg zur Huffman-Codierung", "",
     "f\xFChrt \xFC"
     "ber H\xE4ufigkeiten."},
    {"Gr\xFC\xDF"
     "e aus K\xF6ln\tmit Tabulator",
     "\xC4pfel, \xD6l und \xDC"
     "bermut: \xE4\xF6\xFC\xDF"},
    {std::string(200, 'x') + std::string(55, '\t'), "xy"},
};

// An answer in the form fuzz_antworten reads: the task's number, then the
// fields, each after a zero byte.
std::string alsFelder(std::size_t nummer, const TAntwort& antwort) {
    std::vector<std::string> felder;
    // The fields of each form must come in the order in which antwort in fuzz_antworten takes them
    // by index.
    std::visit(
        [&](const auto& a) {
            using A = std::decay_t<decltype(a)>;
            if constexpr (std::is_same_v<A, TAntwortBaum>) {
                for (const auto& [x, y] : a.verbindungen)
                    felder.push_back(std::to_string(x) + " " + std::to_string(y));
            } else if constexpr (std::is_same_v<A, TAntwortCodes>) {
                for (const auto& w : a.woerter)
                    felder.push_back(w.second);
            } else if constexpr (std::is_same_v<A, TAntwortBits> ||
                                 std::is_same_v<A, TAntwortText>) {
                felder.push_back(a.eingabe);
            } else if constexpr (std::is_same_v<A, TAntwortKennzahlen>) {
                felder.assign(a.felder.begin(), a.felder.end());
            } else if constexpr (std::is_same_v<A, TAntwortPraefix>) {
                // antwort looks at the lowest bit, which is set in '1' and clear in '0'. An answer
                // without a choice is written as "0".
                felder = {a.praefixfrei && *a.praefixfrei ? "1" : "0", a.zeuge};
            } else if constexpr (std::is_same_v<A, TAntwortFehler>) {
                // antwort reads this byte as an index into the task's elements, so 1 names the
                // second of them.
                felder.push_back(std::string(1, '\x01'));
            } else if constexpr (std::is_same_v<A, TAntwortPacken>) {
                felder = {a.gruppen, a.fuellziffer, a.positionen};
            } else {
                // A form added to TAntwort stops the build here until it has a branch of its own.
                static_assert(std::is_same_v<A, TAntwortVergleich>, "every answer form");
                // The choice as the fuzzer reads it, modulo 3: '0', '1', '2'.
                felder = {a.fano, a.huffman,
                          a.kuerzer ? std::string(
                                          1, static_cast<char>('0' + static_cast<int>(*a.kuerzer)))
                                    : ""};
            }
        },
        antwort);
    // The fuzzer takes this byte modulo the number of tasks; art is below that number, so it comes
    // back unchanged as long as it fits in a byte.
    std::string s(1, static_cast<char>(nummer));
    for (const std::string& f : felder)
        s += f + '\0';
    return s;
}

} // namespace

// Encodes each text once and derives the seeds of several fuzzers from that one result, then adds
// damaged trees, tree files and practice answers. The seeds carry fixed names, so a second run
// into the same folder replaces them.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: make_seeds ORDNER\n");
        return 2;
    }
    const fs::path root = argv[1];
    // The folders must exist first, since an ofstream creates none. Folders already there are no
    // error.
    for (const char* sub : {"laden", "decodieren", "codieren", "baum_laden", "filer", "codetabelle",
                            "vergleich", "antworten"}) {
        fs::create_directories(root / sub);
    }

    int n = 0;
    for (const TZeilen& text : kTexte) {
        ++n;
        Tkomprimierung k;
        TZeilen binaer;
        TZeilen ascii;
        k.codieren(text, binaer, ascii);
        writeAll(root / "codieren" / ("text" + std::to_string(n)), joinAtZero(text));
        // fuzz_vergleich: an even first byte for a text, an odd one for a
        // code file.
        writeAll(root / "vergleich" / ("text" + std::to_string(n)), '\0' + joinAtZero(text));
        // The text itself is a seed even when its encoding is refused; the seeds below need a
        // finished tree and packed lines.
        if (k.fehler != Tkomprimierung::kOk)
            continue;
        const fs::path hfm = root / "laden" / ("code" + std::to_string(n) + ".hfm");
        k.speichern(ascii, hfm.string());
        // Without overwrite_existing, a second run into the same folder would end with an
        // exception.
        fs::copy_file(hfm, root / "codetabelle" / hfm.filename(),
                      fs::copy_options::overwrite_existing);
        {
            std::ifstream datei(hfm, std::ios::binary);
            writeAll(root / "vergleich" / hfm.filename(),
                     '\x01' + std::string{std::istreambuf_iterator<char>(datei),
                                          std::istreambuf_iterator<char>()});
        }
        // decodieren: one length byte, the preorder text, the packed lines.
        const std::string preorder = Tkomprimierung::baumZuText(k.baum->root.get());
        // The length has to fit in the one byte that fuzz_decodieren reads: 256 would be written
        // as 0, and the tree text would be taken for packed lines.
        if (preorder.size() <= 255) {
            writeAll(root / "decodieren" / ("packed" + std::to_string(n)),
                     std::string(1, static_cast<char>(preorder.size())) + preorder +
                         joinAtZero(ascii));
        }
    }
    // Damaged trees, as code files without lines: a leaf on the left of
    // every inner node, a chain of inner marks, a full tree whose leaves
    // hold two characters, two leaves for one character.
    auto codedatei = [](const std::string& baum) {
        std::string bytes;
        // The length goes in two bytes, low byte first: the 4001 characters of the deep tree are
        // 0x0FA1, written as A1 0F. A tree text may thus have at most 65535 characters.
        bytes += static_cast<char>(baum.size() & 0xFF);
        bytes += static_cast<char>(baum.size() >> 8);
        bytes += baum;
        return bytes + std::string(4, '\0');
    };
    std::string tief;
    // The literal is split because A is a hex digit and would become part of the escape. Each
    // round adds an inner node and its left leaf; the next round is its right child, and the "A"
    // added below closes the last one.
    for (int i = 0; i < 2000; ++i)
        tief += "\x01"
                "A";
    std::string voll;
    // Writes a full tree in preorder. The lambda gets itself as selbst, since it cannot call
    // itself by name. Depth 11 gives 2048 leaves and 2047 inner marks, 4095 characters in all.
    auto fuelle = [&voll](auto& selbst, int tiefe, char zeichen) -> void {
        if (tiefe == 0) {
            voll += zeichen;
            return;
        }
        voll += '\x01';
        selbst(selbst, tiefe - 1, 'x');
        selbst(selbst, tiefe - 1, 'y');
    };
    fuelle(fuelle, 11, 'x');
    const std::pair<const char*, std::string> beschaedigt[] = {
        {"tief", tief + "A"},
        {"kette", std::string(8000, '\x01')},
        {"voll", voll},
        {"doppelt", "\x01"
                    "AA"},
    };
    for (const auto& [name, baum] : beschaedigt) {
        writeAll(root / "codetabelle" / name, codedatei(baum));
        writeAll(root / "vergleich" / name, '\x01' + codedatei(baum));
    }

    // Tree files of the value kinds, for the tree loader and the filer.
    auto node = [](std::unique_ptr<TBase> v, std::unique_ptr<TBinTreeNode> l = nullptr,
                   std::unique_ptr<TBinTreeNode> r = nullptr) {
        // The helper takes the value first so that the children can be left out, while the
        // constructor wants left, value, right. A call with the value alone makes a leaf.
        return std::make_unique<TBinTreeNode>(std::move(l), std::move(v), std::move(r));
    };
    std::vector<std::unique_ptr<TBinTree>> trees;
    trees.push_back(std::make_unique<TBinTree>());
    trees.back()->root =
        node(std::make_unique<TInteger>(300), node(std::make_unique<TBoolean>(true)));
    trees.push_back(std::make_unique<TBinTree>());
    trees.back()->root =
        node(std::make_unique<TString>("Gr\xFC\xDF"
                                       "e"),
             node(std::make_unique<TChar>('\xE9'), node(std::make_unique<TByte>(200)),
                  node(std::make_unique<TWord>(65535))),
             node(std::make_unique<TInt64>(4294967296LL), node(std::make_unique<TReal>(1.5, 0)),
                  node(std::make_unique<TExtended>(-2.25L, 0),
                       node(std::make_unique<TTBruch>(TBruch{1, -2})),
                       node(std::make_unique<TLongint>(-70000)))));
    trees.push_back(std::make_unique<TBinTree>());
    trees.back()->root = node(std::make_unique<TString>(std::string(300, 'a')), nullptr,
                              node(std::make_unique<TTColor>(0x00FF00)));
    // Exactly 24 operations, as many as fuzz_filer takes, so none of the file's bytes are used up
    // as operations. They run from the last to the first, and 7 counts as 0 there. The initializer
    // list keeps the zeros, which a plain literal would end at.
    const std::string ops = {1, 3, 4, 5, 6, 7, 0, 2, 1, 3, 6, 6,
                             1, 4, 5, 0, 2, 3, 6, 6, 1, 1, 3, 6};
    int t = 0;
    for (const auto& tree : trees) {
        ++t;
        const fs::path file = root / "baum_laden" / ("baum" + std::to_string(t));
        // The tree is saved to its own seed file and read back from there, so both corpora hold
        // the same bytes.
        tree->save(file.string());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        writeAll(root / "filer" / ("werte" + std::to_string(t)), bytes + ops);
    }
    // The tasks of fuzz_antworten, answered right by the engine itself.
    for (int art = 0; art < artenAnzahl(); ++art) {
        // The same arguments as in fuzz_antworten, so that the answer fits the task which its
        // first byte selects there.
        const TAufgabe a = erzeugeAufgabe({static_cast<TAufgabenArt>(art), TStufe::Mittel,
                                           TGleichstand::MitGleichstaenden, TQuelle::Zufall,
                                           static_cast<std::uint16_t>(1000 + art)});
        writeAll(root / "antworten" / ("antwort" + std::to_string(art)),
                 alsFelder(static_cast<std::size_t>(art), musterAntwort(a)));
    }
    // Stands without a task number or fields, because fuzz_antworten hands the whole input to
    // ausCode before it splits it.
    writeAll(root / "antworten" / "code", aufgabenCode({}));
    return 0;
}
