// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the window "Üben" for each kind of task, each with a
// student's answer checked, for the documentation.
// Usage: ui_ueben_bildschirmfotos ZIELORDNER
#include "practice/Loesung.h"
#include "ui/desktop/EchterDesktop.h"
#include "ui/uebung/FormUeben.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace {

// The control of that name; the pictures are made of controls that exist.
template <class T> T* bauteil(QWidget* fenster, const char* name) {
    return fenster->findChild<T*>(QString::fromLatin1(name));
}

// The field of a figure, by its place among the six.
QLineEdit* kennzahlFeld(QWidget* fenster, std::size_t i) {
    static const char* const kNamen[] = {"EditMittlereLaenge", "EditEntropie",   "EditEffizienz",
                                         "EditRedundanz",      "EditGesamtBits", "EditBitsFest"};
    return bauteil<QLineEdit>(fenster, kNamen[i]);
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

void lade(FormUeben& u, TAufgabenArt art, TStufe stufe, std::uint64_t saat) {
    const std::string code =
        aufgabenCode(neuerKopf(art, stufe, TGleichstand::Eindeutig, TQuelle::Zufall, saat));
    bauteil<QLineEdit>(&u, "EditAufgabencode")->setText(qs(code));
    QTest::keyClick(bauteil<QLineEdit>(&u, "EditAufgabencode"), Qt::Key_Return);
}

void pruefe(FormUeben& u) {
    QTest::mouseClick(bauteil<QPushButton>(&u, "BtnPruefen"), Qt::LeftButton);
}

bool foto(FormUeben& u, const QDir& ziel, const char* datei) {
    QTest::qWait(300);
    return u.grab().save(ziel.filePath(QString::fromLatin1(datei)));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QDir ziel(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    auto desktop = echterDesktop();
    FormUeben u(desktop.get(), [] { return std::vector<std::string>{"ABRAKADABRA"}; });
    u.resize(1100, 800);
    u.show();
    if (!QTest::qWaitForWindowExposed(&u))
        return 1;
    bool gut = true;

    // Baum bauen: two right merges, then one that is not minimal.
    lade(u, TAufgabenArt::BaumBauen, TStufe::Mittel, 7);
    const auto merges = std::get<TAntwortBaum>(musterAntwort(u.aufgabe())).verbindungen;
    for (std::size_t i = 0; i < 2; ++i) {
        bauteil<QLineEdit>(&u, "EditVerbinden")
            ->setText(QStringLiteral("%1 %2").arg(merges[i].first).arg(merges[i].second));
        QTest::mouseClick(bauteil<QPushButton>(&u, "BtnVerbinden"), Qt::LeftButton);
    }
    bauteil<QLineEdit>(&u, "EditVerbinden")
        ->setText(QStringLiteral("1 %1").arg(u.aufgabe().zeichen.size() - 2));
    QTest::mouseClick(bauteil<QPushButton>(&u, "BtnVerbinden"), Qt::LeftButton);
    gut = foto(u, ziel, "ueben_baum_bauen.png") && gut;

    // Codewörter ablesen: left and right mixed up in one word.
    lade(u, TAufgabenArt::CodewoerterAblesen, TStufe::Leicht, 3);
    {
        const auto codes = std::get<TAntwortCodes>(musterAntwort(u.aufgabe())).woerter;
        for (int z = 0; z < bauteil<QTableWidget>(&u, "TabelleAntwort")->rowCount(); ++z) {
            const int c =
                bauteil<QTableWidget>(&u, "TabelleAntwort")->item(z, 0)->data(Qt::UserRole).toInt();
            for (const auto& [zeichen, wort] : codes) {
                if (zeichen != c)
                    continue;
                std::string w = wort;
                if (z == 1)
                    for (char& b : w)
                        b = b == '0' ? '1' : '0';
                bauteil<QTableWidget>(&u, "TabelleAntwort")->item(z, 1)->setText(qs(w));
            }
        }
    }
    pruefe(u);
    gut = foto(u, ziel, "ueben_ablesen.png") && gut;

    // Codetabelle angeben: a word that begins another.
    lade(u, TAufgabenArt::CodetabelleAngeben, TStufe::Leicht, 5);
    {
        const char* woerter[] = {"0", "10", "01", "11", "111"};
        for (int z = 0; z < bauteil<QTableWidget>(&u, "TabelleAntwort")->rowCount() && z < 5; ++z)
            bauteil<QTableWidget>(&u, "TabelleAntwort")
                ->item(z, 1)
                ->setText(QString::fromLatin1(woerter[z]));
    }
    pruefe(u);
    gut = foto(u, ziel, "ueben_codetabelle.png") && gut;

    // Codieren: one bit dropped.
    lade(u, TAufgabenArt::Codieren, TStufe::Leicht, 11);
    {
        std::string bits = std::get<TAntwortBits>(musterAntwort(u.aufgabe())).eingabe;
        bits.erase(3, 1);
        bauteil<QLineEdit>(&u, "EditBits")->setText(qs(bits));
    }
    pruefe(u);
    gut = foto(u, ziel, "ueben_codieren.png") && gut;

    // Decodieren: right.
    lade(u, TAufgabenArt::Decodieren, TStufe::Leicht, 13);
    bauteil<QLineEdit>(&u, "EditText")
        ->setText(qs(std::get<TAntwortText>(musterAntwort(u.aufgabe())).eingabe));
    pruefe(u);
    gut = foto(u, ziel, "ueben_decodieren.png") && gut;

    // Kennzahlen: the entropy with ln.
    lade(u, TAufgabenArt::Kennzahlen, TStufe::Leicht, 17);
    {
        const auto felder = std::get<TAntwortKennzahlen>(musterAntwort(u.aufgabe())).felder;
        for (std::size_t i = 0; i < felder.size(); ++i)
            kennzahlFeld(&u, i)->setText(qs(felder[i]));
        const double ln = u.aufgabe().kennwerte.entropie * 0.6931471805599453;
        kennzahlFeld(&u, 1)->setText(
            QString::number(ln, 'f', u.aufgabe().stellen).replace('.', ','));
    }
    pruefe(u);
    gut = foto(u, ziel, "ueben_kennzahlen.png") && gut;

    // Präfixfrei?: answered with the solution's witness.
    for (std::uint64_t saat = 19;; ++saat) {
        lade(u, TAufgabenArt::Praefixfrei, TStufe::Leicht, saat);
        if (!loesung(u.aufgabe()).praefixfrei || saat > 60)
            break;
    }
    {
        const auto p = std::get<TAntwortPraefix>(musterAntwort(u.aufgabe()));
        (*p.praefixfrei ? bauteil<QRadioButton>(&u, "RadioPraefixfrei")
                        : bauteil<QRadioButton>(&u, "RadioNichtPraefixfrei"))
            ->setChecked(true);
        bauteil<QLineEdit>(&u, "EditZeuge")->setText(qs(p.zeuge));
    }
    pruefe(u);
    QTest::mouseClick(bauteil<QPushButton>(&u, "BtnLoesung"), Qt::LeftButton);
    gut = foto(u, ziel, "ueben_praefixfrei.png") && gut;

    // Fehler finden: the planted error found.
    lade(u, TAufgabenArt::FehlerFinden, TStufe::Leicht, 23);
    {
        const std::vector<TElement> e = u.aufgabe().ausarbeitung.elemente();
        const auto zeile = std::find(e.begin(), e.end(), u.aufgabe().fehler.element) - e.begin();
        bauteil<QListWidget>(&u, "ListeElemente")->setCurrentRow(static_cast<int>(zeile));
    }
    pruefe(u);
    gut = foto(u, ziel, "ueben_fehler_finden.png") && gut;

    // Packen: the pad digit forgotten.
    lade(u, TAufgabenArt::Packen, TStufe::Leicht, 29);
    {
        const auto p = std::get<TAntwortPacken>(musterAntwort(u.aufgabe()));
        bauteil<QLineEdit>(&u, "EditGruppen")->setText(qs(p.gruppen));
        bauteil<QLineEdit>(&u, "EditPositionen")->setText(qs(p.positionen));
    }
    pruefe(u);
    gut = foto(u, ziel, "ueben_packen.png") && gut;

    // Kanonischer Code: two words of the longest length handed out the
    // wrong way round.
    lade(u, TAufgabenArt::KanonischerCode, TStufe::Mittel, 5);
    {
        auto c = std::get<TAntwortCodes>(musterAntwort(u.aufgabe()));
        std::size_t laengste = 0;
        for (const auto& w : c.woerter)
            laengste = std::max(laengste, w.second.size());
        std::vector<std::string*> lang;
        for (auto& w : c.woerter)
            if (w.second.size() == laengste)
                lang.push_back(&w.second);
        std::swap(*lang[0], *lang[1]);
        QTableWidget* t = bauteil<QTableWidget>(&u, "TabelleAntwort");
        for (std::size_t z = 0; z < c.woerter.size(); ++z)
            t->item(static_cast<int>(z), 1)->setText(qs(c.woerter[z].second));
    }
    pruefe(u);
    gut = foto(u, ziel, "ueben_kanonisch.png") && gut;

    // Shannon-Fano und Huffman: Fano's total computed with the Huffman
    // tree, on the first task where the two differ.
    for (std::uint64_t saat = 1;; ++saat) {
        lade(u, TAufgabenArt::ShannonFano, TStufe::Mittel, saat);
        const auto v = std::get<TAntwortVergleich>(musterAntwort(u.aufgabe()));
        if (v.kuerzer != TKuerzer::Huffman)
            continue;
        bauteil<QLineEdit>(&u, "EditFano")->setText(qs(v.huffman));
        bauteil<QLineEdit>(&u, "EditHuffman")->setText(qs(v.huffman));
        QTest::mouseClick(bauteil<QRadioButton>(&u, "RadioGleichLang"), Qt::LeftButton);
        break;
    }
    pruefe(u);
    gut = foto(u, ziel, "ueben_shannonfano.png") && gut;
    return gut ? 0 : 1;
}
