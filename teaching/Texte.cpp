#include "teaching/Texte.h"

#include "teaching/Zahlen.h"

namespace {

TUebersetzer uebersetzer_ = nullptr;

} // namespace

// ------------------------------------------------------------ translation

void setzeUebersetzer(TUebersetzer uebersetzer) {
    uebersetzer_ = uebersetzer;
}

std::string uebersetze(const char* kontext, const char* text) {
    if (uebersetzer_ != nullptr) {
        if (const char* uebersetzt = uebersetzer_(kontext, text))
            return uebersetzt;
    }
    return text;
}

std::string fuelle(std::string_view vorlage, std::initializer_list<std::string_view> werte) {
    std::string text;
    text.reserve(vorlage.size());
    for (std::size_t i = 0; i < vorlage.size(); ++i) {
        const char c = vorlage[i];
        if (c == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' && vorlage[i + 1] <= '9') {
            const auto stelle = static_cast<std::size_t>(vorlage[i + 1] - '1');
            if (stelle < werte.size()) {
                text += *(werte.begin() + stelle);
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

// ------------------------------------------------------------ Codetabelle

std::vector<std::string> codetabelleSpalten() {
    return {
        uebersetze("Codetabelle", "Zeichen"),    uebersetze("Codetabelle", "Code"),
        uebersetze("Codetabelle", "Häufigkeit"), uebersetze("Codetabelle", "relative Häufigkeit p"),
        uebersetze("Codetabelle", "Codewort"),   uebersetze("Codetabelle", "Codewortlänge l"),
        uebersetze("Codetabelle", "Anteil p·l")};
}

std::string bezeichnungAnzahlZeichen() {
    return uebersetze("Codetabelle", "Anzahl Zeichen");
}

std::string bezeichnungVerschiedeneZeichen() {
    return uebersetze("Codetabelle", "Anzahl verschiedener Zeichen n");
}

std::string bezeichnungEntropie() {
    return uebersetze("Codetabelle", "Entropie H (Bit/Zeichen)");
}

std::string bezeichnungMittlereLaenge() {
    return uebersetze("Codetabelle", "mittlere Codewortlänge L (Bit/Zeichen)");
}

std::string bezeichnungEffizienz() {
    return uebersetze("Codetabelle", "Effizienz H/L (%)");
}

std::string bezeichnungRedundanz() {
    return uebersetze("Codetabelle", "Redundanz L − H (Bit/Zeichen)");
}

std::string bezeichnungBitsFest(int bitsProZeichen) {
    return fuelle(uebersetze("Codetabelle", "Bits bei fester Codelänge ⌈log₂ n⌉ = %1 Bit/Zeichen"),
                  {std::to_string(bitsProZeichen)});
}

std::string bezeichnungBitsAscii() {
    return uebersetze("Codetabelle", "Bits bei 8-Bit-ASCII");
}

std::string bezeichnungBitsHuffman() {
    return uebersetze("Codetabelle", "Bits mit dem Huffman-Code");
}

std::string bezeichnungKomprimierungsgrad() {
    return uebersetze("Codetabelle", "Komprimierungsgrad des Programms (%)");
}

std::string erklaerungKomprimierungsgrad() {
    return uebersetze("Codetabelle",
                      "Der Komprimierungsgrad zählt je Baumknoten ein Byte und je gepacktem Byte "
                      "(auch Nullbytes) ein Byte gegen die Zeichen des Textes; die Ziffern der "
                      "Auffüllbits und die Positionszeilen zählt er nicht mit.");
}

std::string hinweisKeineHaeufigkeiten() {
    return uebersetze("Codetabelle",
                      "Der Codebaum stammt aus einer Codedatei. Eine Codedatei speichert keine "
                      "Häufigkeiten, daher zeigt die Tabelle nur Codewörter und Codewortlängen.");
}

std::string hinweisDoppelteBlaetter(std::size_t blaetter, std::size_t zeichen) {
    return fuelle(uebersetze("Codetabelle",
                             "Der Codebaum ist beschädigt: Seine %1 Blätter tragen nur %2 "
                             "Zeichen; manche Zeichen stehen auf mehreren Blättern. Die "
                             "Kennzahlen zählen jedes Zeichen einmal."),
                  {gruppiert(blaetter), gruppiert(zeichen)});
}

std::string codewortGekuerzt(std::string_view anfang, std::string_view ende, std::size_t laenge) {
    return fuelle(uebersetze("Codetabelle", "%1…%2 (%3 Bit)"), {anfang, ende, gruppiert(laenge)});
}
