// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Wortliste.h"

#include "platform/cp1252.h"

namespace {

// UTF-8 here, code page 1252 at run time. Append only (see Wortliste.h).
constexpr const char* kEintraege[] = {
    // Few characters, no tie that changes the tree.
    "Barbara",
    "Pfeffer",
    "Tralala",
    "Bananen",
    "Tatata tata",
    // Few characters, with ties.
    "Banane",
    "Ananas",
    "Kaffee",
    "Mississippi",
    "ABRAKADABRA",
    "Hannah",
    "Kakadu",
    "Tatütata",
    "Mammut",
    "Hallo",
    "Sonne",
    "Kuckuck",
    "Teetasse",
    "Messer",
    "Tunnel",
    "Keller",
    "Tomate",
    "Erdbeere",
    "Pinguin",
    "Kanada",
    "Seerose",
    "Reck",
    "Tennis",
    "Roller",
    "Kajak",
    "Heidi",
    "Peter",
    "Elias",
    "Marie",
    "Annette",
    "Tasse",
    "Klasse",
    "Tafel",
    "Kreide",
    "Baum",
    "Blatt",
    "Knoten",
    "Zweig",
    "Ritter",
    "Königin",
    "Äpfel",
    "Müsli",
    "Käse",
    "Größe",
    "Summ summ summ",
    "Teekanne",
    "Melone",
    // Six to eight characters.
    "Rhabarber",
    "Abrakadabra",
    "Papagei",
    "Ratatouille",
    "Schifffahrt",
    "Kartoffel",
    "Himbeere",
    "Regenbogen",
    "Sommerferien",
    "Schneemann",
    "Lesen lernen",
    "Nebelhorn",
    "Leberwurst",
    "Elefant",
    "Giraffe",
    "Krokodil",
    "Kokosnuss",
    "Haselnuss",
    "Marmelade",
    "Limonade",
    "Sesamstraße",
    "Otto tanzt",
    "Mama malt",
    "Lisa liest",
    "Eis essen",
    "Oma und Opa",
    "Tee trinken",
    "Kaffeetasse",
    "Bienenstich",
    "Tannenbaum",
    "Sonnenschein",
    "Sonnenblume",
    "Abendessen",
    "Frühstück",
    "Nudelsuppe",
    "Seestern",
    "Segelboot",
    "Leuchtturm",
    "Sandburg",
    "Muschel",
    "Fußball",
    "Basketball",
    "Schwimmen",
    "Salamander",
    "Schwamm",
    "Lineal",
    // Nine to twelve characters.
    "Stachelbeere",
    "Apfelbaum",
    "Eselsbrücke",
    "Rasenmäher",
    "Gummibärchen",
    "Zuckerwatte",
    "Ameisenbär",
    "Erdnussbutter",
    "Schokolade",
    "Sternenhimmel",
    "Wolkenkratzer",
    "Kartoffelsalat",
    "Tomatensoße",
    "Meeresrauschen",
    "Ottos Mops trotzt",
    "Klassenzimmer",
    "Pausenhof",
    "Geheimschrift",
    "Buchstabensuppe",
    "Drachenfliegen",
    "Schlossgespenst",
    "Käsekuchen",
    "Süßigkeiten",
    "Ein Tag am Meer",
    "Alle meine Entchen",
    "Hänschen klein",
    "Es war einmal",
    "Die Sonne lacht",
    "Heute ist Montag",
    "Das Meer ist blau",
    "Der Hund bellt",
    "Bits und Bytes",
    "Null und Eins",
    "Eins zwei drei",
    "Ende gut alles gut",
    "Wer rastet der rostet",
    "Zeit ist Geld",
    "Reden ist Silber",
    "Blaukraut bleibt Blaukraut",
    "Fischers Fritz fischt frische Fische",
    "Pfannkuchen",
    "Salz und Pfeffer",
    "Wassermelone",
    "Weintraube",
    "Plätzchen",
    "Geburtstag",
    "Kerzenschein",
    "Luftballon",
    "Seifenblasen",
};

} // namespace

// Converted on the first call and kept until the program ends, so the reference may be held. The
// order is that of kEintraege, which makes a position here the index held in a task's seed.
const std::vector<std::string>& wortliste() {
    static const std::vector<std::string> liste = [] {
        std::vector<std::string> l;
        for (const char* e : kEintraege)
            l.push_back(platform::utf8ToCp1252(e));
        return l;
    }();
    return liste;
}

// One slot per byte value, zero where the byte does not occur. "Banane" gives B 1, a 2, n 2, e 1.
THaeufigkeiten zaehle(std::string_view text) {
    THaeufigkeiten h{};
    // The cast is needed because char may be signed: "ä" is 0xE4 in code page 1252, which would be
    // the index -28 without it.
    for (const char c : text)
        ++h[static_cast<unsigned char>(c)];
    return h;
}

namespace {

// The one test of fitness, shared by wortPasst and passendeWoerter, so that the words offered and
// the words accepted cannot drift apart.
bool passt(const std::string& wort, TStufe stufe, TGleichstand gleichstand) {
    const THaeufigkeiten h = zaehle(wort);
    int verschiedene = 0;
    // Counts the distinct characters: the comparison adds 1 for every slot in use. "Banane" comes
    // to 4.
    for (const std::uint32_t x : h)
        verschiedene += x != 0;
    // Both limits are inclusive. The tie test is an equality, so it works both ways: a word with
    // ties fails the mode without them, and a word without ties fails the mode that wants them.
    return verschiedene >= minZeichen(stufe) && verschiedene <= maxZeichen(stufe) &&
           hatGleichstand(h) == (gleichstand == TGleichstand::MitGleichstaenden);
}

} // namespace

bool wortPasst(const TAufgabenKopf& kopf) {
    // The mask keeps the low nine bits, 0 to 511; the higher bits of the seed play no part in
    // choosing the word. The seed 1027 is 2 * 512 + 3 and so names entry 3, "Bananen".
    const std::size_t index = kopf.saat & ((1u << kWortIndexBits) - 1);
    // The range test has to come first: nine bits can name more entries than the list has, and the
    // word is read only if the index exists.
    return index < wortliste().size() && passt(wortliste()[index], kopf.stufe, kopf.gleichstand);
}

// Goes through the whole list on each call and counts every word afresh. The indexes come in
// rising order, and the result is empty when no entry fits, so a caller must not pick from it
// unasked.
std::vector<int> passendeWoerter(TStufe stufe, TGleichstand gleichstand) {
    std::vector<int> indizes;
    for (std::size_t i = 0; i < wortliste().size(); ++i) {
        if (passt(wortliste()[i], stufe, gleichstand))
            indizes.push_back(static_cast<int>(i));
    }
    return indizes;
}
