// Writes the seed corpora of the fuzzers from files that the program
// itself produces: code files after real encodings, packed lines, input
// texts, and tree files of the library's value kinds.
#include "coder/Huffman.h"
#include "library/baseClss.h"
#include "library/treeclss.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

std::string joinAtZero(const TZeilen& lines) {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) s += '\0';
        s += lines[i];
    }
    return s;
}

const std::vector<TZeilen> kTexte = {
    {"abc"},
    {"aabbccdd"},
    {"tttttttte"},
    {"Der Weg zur Huffman-Codierung", "", "führt über Häufigkeiten."},
    {"Grüße aus Köln\tmit Tabulator", "Äpfel, Öl und Übermut: \xE4\xF6\xFC\xDF"},
    {std::string(255, 'x') + "", "xy"},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "Aufruf: make_seeds ORDNER\n");
        return 2;
    }
    const fs::path root = argv[1];
    for (const char* sub : {"laden", "decodieren", "codieren", "baum_laden", "filer"}) {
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
        if (k.fehler != Tkomprimierung::kOk) continue;
        const fs::path hfm = root / "laden" / ("code" + std::to_string(n) + ".hfm");
        k.speichern(ascii, hfm.string());
        // decodieren: one length byte, the preorder text, the packed lines.
        const std::string preorder = Tkomprimierung::baumZuText(k.baum->root.get());
        if (preorder.size() <= 255) {
            writeAll(root / "decodieren" / ("packed" + std::to_string(n)),
                     std::string(1, static_cast<char>(preorder.size())) + preorder +
                         joinAtZero(ascii));
        }
    }
    return 0;
}
