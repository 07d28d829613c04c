// SPDX-License-Identifier: GPL-3.0-or-later
// The Moodle quiz as the program writes it, read back with an XML parser:
// its declaration, categories, names, CDATA, pictures, fractions and
// cloze fields follow Moodle's rules, and every answer the file counts as
// right is graded "Richtig" by Bitwerk's own grader for the same task code.
// The command line and the dialog name their failures and keep old files.
#include "practice/Moodle.h"
#include "platform/cp1252.h"
#include "practice/Art.h"
#include "practice/Baumbau.h"
#include "practice/Kennwerte.h"
#include "practice/Loesung.h"
#include "practice/TexteAufgabe.h"
#include "practice/TexteBlatt.h"
#include "tests/practice/MoodleLeser.h"
#include "tests/ui/Bedienung.h"
#include "tests/ui/Programmlauf.h"
#include "tests/ui/TestAnwendung.h"
#include "tests/ui/TestDesktop.h"
#include "ui/arbeitsblatt/BlattBefehl.h"
#include "ui/arbeitsblatt/FormArbeitsblatt.h"
#include "ui/arbeitsblatt/MoodleBefehl.h"
#include "ui/arbeitsblatt/MoodleExport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, so the
// caller's comparison fails instead of the read itself.
std::string lies(const QString& pfad) {
    std::ifstream f(pfad.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// ------------------------------------------------------------- reading

struct TDateiXml {
    // The attributes are kept as the file spells them, so that pruefeBilder can judge them. Only
    // daten is decoded, and it stays empty when the Base64 text is malformed.
    QString name, pfad, kodierung;
    QByteArray daten;
};

struct TTextXml {
    QString format;
    std::string html;
    bool nurCdata = true; // every piece of the text came as CDATA
    std::vector<TDateiXml> dateien;
};

struct TAntwortXml {
    // Fractions and tolerances stay text, because the tests compare their spelling. A parsed
    // number would hide the difference between "100" and "100.0". toleranz is empty when the
    // answer has no such element.
    QString bruchteil;
    std::string text;
    QString toleranz;
};

struct TFrageXml {
    // kategorie is not part of the question's own element. It is the category that was last
    // announced before the question in the file.
    QString typ, kategorie, name;
    TTextXml text, feedback;
    std::vector<TAntwortXml> antworten;
    QString single, mischen;
};

struct TQuiz {
    std::vector<TFrageXml> fragen;
    // In file order and with repeats, so that pruefeQuiz can notice a category that is announced
    // twice.
    std::vector<QString> kategorien;
    // Empty when the file was read to its end without an error. The other fields mean something
    // only then.
    QString fehler;
};

// The text of the current element, and whether all of it was CDATA.
std::pair<std::string, bool> elementText(QXmlStreamReader& r) {
    // The reader must stand on the element's start tag and is left on its end tag. The first end
    // tag stops the loop, so the element may hold text but no child elements. A text with "]]>"
    // has to be split over several CDATA sections, which arrive as separate pieces and are joined
    // here.
    std::string t;
    bool cdata = true;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement())
            break;
        if (r.isCharacters()) {
            t += r.text().toString().toStdString();
            // One piece outside CDATA is enough to turn the flag, even white space between the tag
            // and the section.
            if (!r.isCDATA())
                cdata = false;
        }
    }
    return {t, cdata};
}

TTextXml textFeld(QXmlStreamReader& r) {
    TTextXml t;
    // Attributes belong to the current start tag, so they are read before the loop moves the
    // reader on to the children.
    t.format = r.attributes().value(QStringLiteral("format")).toString();
    while (r.readNextStartElement()) {
        if (r.name() == QStringLiteral("text")) {
            auto [html, cdata] = elementText(r);
            t.html = std::move(html);
            // elementText reports true when there was no piece at all. The second condition keeps
            // an empty text from passing as proper CDATA.
            t.nurCdata = cdata && !t.html.empty();
        } else if (r.name() == QStringLiteral("file")) {
            TDateiXml d;
            d.name = r.attributes().value(QStringLiteral("name")).toString();
            d.pfad = r.attributes().value(QStringLiteral("path")).toString();
            d.kodierung = r.attributes().value(QStringLiteral("encoding")).toString();
            // With this option one illegal character, a line break included, or wrong padding
            // makes the result empty. The picture then fails the PNG check in pruefeBilder, where
            // a lenient decoder would skip over the damage.
            d.daten = QByteArray::fromBase64(r.readElementText().toLatin1(),
                                             QByteArray::AbortOnBase64DecodingErrors);
            t.dateien.push_back(std::move(d));
        } else {
            r.skipCurrentElement();
        }
    }
    return t;
}

// Goes through the file once from top to bottom. Categories come as questions of their own type
// and hold for the questions after them, so kategorie lives outside the loop and is copied into
// each real question.
TQuiz liesQuiz(const QByteArray& xml) {
    TQuiz q;
    QXmlStreamReader r(xml);
    QString kategorie;
    if (!r.readNextStartElement() || r.name() != QStringLiteral("quiz")) {
        q.fehler = QStringLiteral("no quiz");
        return q;
    }
    while (r.readNextStartElement()) {
        if (r.name() != QStringLiteral("question")) {
            r.skipCurrentElement();
            continue;
        }
        const QString typ = r.attributes().value(QStringLiteral("type")).toString();
        if (typ == QStringLiteral("category")) {
            while (r.readNextStartElement()) {
                // The name sits one level deeper, in the first child of the inner category
                // element, so the second call steps down into that child.
                if (r.name() == QStringLiteral("category") && r.readNextStartElement()) {
                    kategorie = r.readElementText();
                    q.kategorien.push_back(kategorie);
                    // readElementText stops on the end tag of the inner element. This call goes on
                    // to the end tag of the category around it, otherwise the enclosing loop would
                    // take that tag for its own end and stop early.
                    r.skipCurrentElement();
                } else {
                    r.skipCurrentElement();
                }
            }
            continue;
        }
        TFrageXml f;
        f.typ = typ;
        f.kategorie = kategorie;
        while (r.readNextStartElement()) {
            // n only views the name inside the reader and holds until the next read. That suffices
            // here, since the chain compares it before any branch moves the reader.
            const auto n = r.name();
            if (n == QStringLiteral("name")) {
                // Steps down to the text element. After its content is read, skipCurrentElement
                // closes the name element, as with the categories above.
                r.readNextStartElement();
                f.name = r.readElementText();
                r.skipCurrentElement();
            } else if (n == QStringLiteral("questiontext")) {
                f.text = textFeld(r);
            } else if (n == QStringLiteral("generalfeedback")) {
                f.feedback = textFeld(r);
            } else if (n == QStringLiteral("answer")) {
                TAntwortXml a;
                // Must be read before the inner loop, whose first step replaces the attributes of
                // the answer tag.
                a.bruchteil = r.attributes().value(QStringLiteral("fraction")).toString();
                while (r.readNextStartElement()) {
                    if (r.name() == QStringLiteral("text"))
                        a.text = elementText(r).first;
                    else if (r.name() == QStringLiteral("tolerance"))
                        a.toleranz = r.readElementText();
                    else
                        r.skipCurrentElement();
                }
                f.antworten.push_back(std::move(a));
            } else if (n == QStringLiteral("single")) {
                f.single = r.readElementText();
            } else if (n == QStringLiteral("shuffleanswers")) {
                f.mischen = r.readElementText();
            } else {
                r.skipCurrentElement();
            }
        }
        q.fragen.push_back(std::move(f));
    }
    // After an XML error readNextStartElement returns false, so every loop above ends quietly and
    // the questions read so far look complete. Only this check tells a broken file from a short
    // one.
    if (r.hasError())
        q.fehler = r.errorString();
    return q;
}

// Lets Qt render the HTML, which drops the tags and resolves the entities. Comparisons therefore
// see what a reader sees: "&lt;" in the file becomes "<" here.
QString klartext(const std::string& html) {
    QTextDocument doc;
    doc.setHtml(QString::fromStdString(html));
    return doc.toPlainText();
}

// ------------------------------------------------------------- fields

struct TWert {
    // An interval from wert - toleranz to wert + toleranz. A tolerance of 0 means that only the
    // exact number counts.
    double wert = 0, toleranz = 0;
};

// Splits each alternative of a numerical field at its colon: "2.35:0.005" gives the value 2.35 and
// the tolerance 0.005, while "17" has no colon and gives 17 with the tolerance 0. Text that is no
// number makes std::stod throw, which fails the test.
std::vector<TWert> zahlen(const TClozeFeld& f) {
    std::vector<TWert> w;
    for (const TClozeAntwort& a : f.antworten) {
        const std::size_t doppelpunkt = a.text.find(':');
        w.push_back(
            {std::stod(a.text.substr(0, doppelpunkt)),
             doppelpunkt == std::string::npos ? 0 : std::stod(a.text.substr(doppelpunkt + 1))});
    }
    return w;
}

// Numbers read from the file go back to the grader in the spelling that moodleZahl gives them.
std::string zahlText(double v) {
    return moodleZahl(v);
}

bool richtig(const TAufgabe& a, const TAntwort& antwort) {
    return bewerte(a, antwort).richtig();
}

// The two characters a choice of "Präfixfrei?" names, as typed.
std::vector<std::string> genannteZeichen(const std::string& text) {
    std::vector<std::string> z;
    // The lazy match ends at the nearest closing quote. A choice that names „a“ and „b“ therefore
    // gives two characters, where a greedy match would give one long piece from the first quote to
    // the last. A choice without quotes gives an empty list.
    auto it = QRegularExpression(QStringLiteral("„(.+?)“"))
                  .globalMatch(QString::fromStdString(klartext(text).toStdString()));
    while (it.hasNext())
        z.push_back(it.next().captured(1).toStdString());
    return z;
}

// Checks one question of a task: its type, and that every answer it
// counts as right is right for Bitwerk's grader, and for numbers that
// what lies just outside is not.
void pruefeAntworten(const TFrageXml& f, const TAufgabe& a) {
    // Cloze questions are judged by the fields in their text, the other types by f.antworten. A
    // failing ASSERT leaves only this function, so pruefeQuiz still goes on to the next question.
    const std::vector<TClozeFeld> felder = clozeFelder(f.text.html);
    for (const TClozeFeld& feld : felder) {
        if (feld.typ == "MULTICHOICE") {
            // A drop-down: one choice right, the others worth nothing.
            EXPECT_EQ(std::count_if(feld.antworten.begin(), feld.antworten.end(),
                                    [](const TClozeAntwort& x) { return x.bruchteil == "="; }),
                      1);
            // The wrong choices of a drop-down do not carry "=", so the check for the other field
            // types below must not see them.
            continue;
        }
        EXPECT_TRUE(feld.typ == "NUMERICAL" || feld.typ == "SHORTANSWER" ||
                    feld.typ == "SHORTANSWER_C")
            << feld.typ;
        for (const TClozeAntwort& x : feld.antworten)
            EXPECT_EQ(x.bruchteil, "=") << "every alternative is right";
    }
    // The program's own worked solution. Most cases take from it only how many fields there must
    // be or in which order, and grade the answers that the file holds.
    const TAntwort muster = musterAntwort(a);
    switch (a.kopf.art) {
    case TAufgabenArt::BaumBauen: {
        ASSERT_EQ(f.typ, QStringLiteral("cloze"));
        // One field for the sum of each merge and one more for the total of bits. Merging the
        // counts 5, 3 and 2 takes two merges with the sums 5 and 10, so that question has three
        // fields.
        const auto& merges = std::get<TAntwortBaum>(muster).verbindungen;
        ASSERT_EQ(felder.size(), merges.size() + 1);
        // The grader's own sums, merge by merge, and its bits at the end.
        TBaumBau bau(a.haeufigkeit);
        for (std::size_t i = 0; i < merges.size(); ++i) {
            // bau carries its state from one merge to the next, so the merges must be replayed in
            // the order of the solution and each must be accepted before its sum can be compared.
            const TBefund b = bau.verbinde(merges[i].first, merges[i].second);
            ASSERT_TRUE(b.richtig());
            const auto w = zahlen(felder[i]);
            ASSERT_EQ(w.size(), 1u);
            EXPECT_EQ(w[0].wert, std::get<TBefundVerbinden>(b.fakten).summe);
            EXPECT_EQ(w[0].toleranz, 0);
        }
        const TBefund ende = bewerte(a, muster);
        ASSERT_TRUE(ende.richtig());
        // The last field asks for the bits of the finished tree. They come from grading the whole
        // answer, not from the replay above.
        EXPECT_EQ(zahlen(felder.back())[0].wert, std::get<TBefundVerbinden>(ende.fakten).bits);
        break;
    }
    case TAufgabenArt::CodewoerterAblesen: {
        ASSERT_EQ(f.typ, QStringLiteral("cloze"));
        ASSERT_EQ(felder.size(), a.zeichen.size());
        TAntwortCodes codes;
        for (std::size_t i = 0; i < felder.size(); ++i) {
            ASSERT_EQ(felder[i].antworten.size(), 1u);
            // A field holds only a code word. Its symbol comes from the position in a.zeichen, so
            // the fields must keep that order; two swapped fields would give a wrong table and a
            // failing grade.
            codes.woerter.emplace_back(a.zeichen[i], kurzantwort(felder[i].antworten[0].text));
        }
        EXPECT_TRUE(richtig(a, codes));
        break;
    }
    case TAufgabenArt::KanonischerCode: {
        ASSERT_EQ(f.typ, QStringLiteral("cloze"));
        // Here the order of the symbols is that of the model answer and not that of a.zeichen, so
        // field i belongs to the symbol of woerter[i].
        const auto& woerter = std::get<TAntwortCodes>(muster).woerter;
        ASSERT_EQ(felder.size(), woerter.size());
        TAntwortCodes codes;
        for (std::size_t i = 0; i < felder.size(); ++i) {
            ASSERT_EQ(felder[i].antworten.size(), 1u);
            codes.woerter.emplace_back(woerter[i].first, kurzantwort(felder[i].antworten[0].text));
        }
        EXPECT_TRUE(richtig(a, codes));
        break;
    }
    case TAufgabenArt::ShannonFano: {
        ASSERT_EQ(f.typ, QStringLiteral("cloze"));
        // The fields are, in this order, the number for Shannon-Fano, the number for Huffman and
        // the drop-down that says which one is shorter.
        ASSERT_EQ(felder.size(), 3u);
        TAntwortVergleich v;
        v.fano = zahlText(zahlen(felder[0])[0].wert);
        v.huffman = zahlText(zahlen(felder[1])[0].wert);
        EXPECT_EQ(zahlen(felder[0])[0].toleranz, 0);
        EXPECT_EQ(zahlen(felder[1])[0].toleranz, 0);
        // Each choice of the drop-down, graded: only the marked one is right.
        const TKuerzer reihe[] = {TKuerzer::ShannonFano, TKuerzer::Huffman, TKuerzer::Gleich};
        ASSERT_EQ(felder[2].antworten.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(kurzantwort(felder[2].antworten[i].text), name(reihe[i]));
            // Both numbers stay as the file gives them and only the choice changes. The grade then
            // depends on the choice alone and has to agree with the mark in both directions: "="
            // is right and the rest is wrong.
            v.kuerzer = reihe[i];
            EXPECT_EQ(richtig(a, v), felder[2].antworten[i].bruchteil == "=") << name(reihe[i]);
        }
        break;
    }
    case TAufgabenArt::CodetabelleAngeben: {
        ASSERT_EQ(f.typ, QStringLiteral("numerical"));
        ASSERT_EQ(f.antworten.size(), 1u);
        // The number below is computed from the model table, so that table has to pass the grader
        // first.
        ASSERT_TRUE(richtig(a, muster));
        // Total length of the coded text: each count times the length of its code word. Counts of
        // 5, 3 and 2 with words of 1, 2 and 2 bits give 5 + 6 + 4 = 15.
        std::uint64_t bits = 0;
        for (const auto& [c, w] : std::get<TAntwortCodes>(muster).woerter)
            bits += a.haeufigkeit[c] * w.size();
        EXPECT_EQ(f.antworten[0].text, std::to_string(bits));
        EXPECT_EQ(f.antworten[0].toleranz, QStringLiteral("0"));
        EXPECT_EQ(f.antworten[0].bruchteil, QStringLiteral("100"));
        break;
    }
    case TAufgabenArt::Codieren:
        ASSERT_EQ(f.typ, QStringLiteral("cloze"));
        ASSERT_EQ(felder.size(), 1u);
        // Several spellings may be accepted. Each is graded on its own as a complete answer.
        for (const TClozeAntwort& x : felder[0].antworten)
            EXPECT_TRUE(richtig(a, TAntwortBits{kurzantwort(x.text)})) << x.text;
        break;
    case TAufgabenArt::Decodieren:
        ASSERT_EQ(f.typ, QStringLiteral("cloze"));
        ASSERT_EQ(felder.size(), 1u);
        EXPECT_EQ(felder[0].typ, "SHORTANSWER_C") << "case counts";
        for (const TClozeAntwort& x : felder[0].antworten) {
            const std::string t = kurzantwort(x.text);
            EXPECT_TRUE(richtig(a, TAntwortText{t})) << t;
            // Moodle drops blanks at the ends of what is typed.
            EXPECT_FALSE(t.front() == ' ' || t.back() == ' ') << t;
        }
        break;
    case TAufgabenArt::Kennzahlen: {
        ASSERT_EQ(f.typ, QStringLiteral("cloze"));
        // One field for each figure, in the order of the TKennwert values, because the index is
        // cast to that type further down.
        ASSERT_EQ(felder.size(), static_cast<std::size_t>(kKennzahlen));
        const auto gedruckt = gedruckteKennzahlen(a.kennwerte, a.stellen);
        // For each figure the intervals that the file accepts. The first belongs to exact L and H,
        // the later ones to L and H rounded as printed. The tests below call them routes.
        std::array<std::vector<TWert>, kKennzahlen> werte;
        for (int i = 0; i < kKennzahlen; ++i)
            werte[static_cast<std::size_t>(i)] = zahlen(felder[static_cast<std::size_t>(i)]);
        // L and H as the student has them: exact, or rounded as printed.
        const auto antwort = [&](bool gerundet, int feld, double v) {
            // Builds a complete answer, since the grader judges all figures together: every figure
            // starts with the value of its first route, then L and H may be replaced by their
            // printed form, and last the figure under test gets v.
            TAntwortKennzahlen k;
            for (int i = 0; i < kKennzahlen; ++i)
                k.felder[static_cast<std::size_t>(i)] =
                    zahlText(werte[static_cast<std::size_t>(i)][0].wert);
            if (gerundet)
                for (const TKennwert lh : {TKennwert::MittlereLaenge, TKennwert::Entropie})
                    k.felder[static_cast<std::size_t>(lh)] =
                        kennzahlText(lh, gedruckt[static_cast<std::size_t>(lh)], a.stellen);
            // This has to come last. When the figure under test is L or H itself, the rounded text
            // set above would otherwise replace v.
            k.felder[static_cast<std::size_t>(feld)] = zahlText(v);
            return k;
        };
        for (int i = 0; i < kKennzahlen; ++i) {
            const auto& w = werte[static_cast<std::size_t>(i)];
            const double tol = toleranz(stellenFuer(static_cast<TKennwert>(i), a.stellen));
            // The lowest and the highest value that any route of this figure accepts. Both grow
            // with each route and are used only after the loop.
            double unten = w[0].wert, oben = w[0].wert;
            for (std::size_t j = 0; j < w.size(); ++j) {
                SCOPED_TRACE(testing::Message() << "figure " << i << " route " << j);
                // The file may be narrower than the grader by less than 1e-9, but never wider.
                // With a grader's tolerance of 0.005 a written 0.0049999995 passes. A wider one
                // would let Moodle accept what Bitwerk refuses.
                EXPECT_LE(w[j].toleranz, tol) << "inside the grader's tolerance";
                EXPECT_GT(w[j].toleranz, tol - 1e-9) << "as wide as the grader's";
                // Tries the middle and a point close to each end. The ends themselves are left
                // out, because rounding in floating point would decide there. For 2.35 with the
                // tolerance 0.005 the points are 2.35, 2.345005 and 2.354995. Routes after the
                // first are graded with rounded L and H.
                for (const double v : {w[j].wert, w[j].wert - 0.999 * w[j].toleranz,
                                       w[j].wert + 0.999 * w[j].toleranz})
                    EXPECT_TRUE(richtig(a, antwort(j > 0, i, v))) << v;
                unten = std::min(unten, w[j].wert - w[j].toleranz);
                oben = std::max(oben, w[j].wert + w[j].toleranz);
            }
            // Just outside every interval Moodle takes, the grader refuses
            // too, whatever L and H the student typed.
            const double schritt = 0.2 * std::pow(10.0, -stellenFuer(TKennwert(i), a.stellen));
            for (const bool gerundet : {false, true})
                for (const double v : {unten - schritt, oben + schritt})
                    EXPECT_FALSE(richtig(a, antwort(gerundet, i, v)))
                        << "figure " << i << " value " << v;
        }
        break;
    }
    case TAufgabenArt::Praefixfrei: {
        ASSERT_EQ(f.typ, QStringLiteral("multichoice"));
        EXPECT_EQ(f.single, QStringLiteral("true"));
        int rechte = 0;
        for (const TAntwortXml& x : f.antworten) {
            SCOPED_TRACE(x.text);
            TAntwortPraefix p;
            const std::vector<std::string> z = genannteZeichen(x.text);
            // A choice without quoted characters is the one that claims the code is free of
            // prefixes, and its wording must match the worksheet's. Any other choice must name
            // exactly two characters as its witness.
            if (z.empty()) {
                EXPECT_EQ(klartext(x.text).toStdString(), blattPraefixfrei());
                p.praefixfrei = true;
            } else {
                ASSERT_EQ(z.size(), 2u);
                p.praefixfrei = false;
                // The order of the two characters is kept as the choice names them.
                p.zeuge = z[0] + " " + z[1];
            }
            const bool soll = x.bruchteil == QStringLiteral("100");
            // Wrong choices are graded as well. A choice that the grader accepts but the file
            // marks as wrong fails here too.
            EXPECT_EQ(richtig(a, p), soll);
            rechte += soll;
        }
        EXPECT_EQ(rechte, 1);
        EXPECT_GE(f.antworten.size(), 3u);
        break;
    }
    case TAufgabenArt::FehlerFinden: {
        ASSERT_EQ(f.typ, QStringLiteral("multichoice"));
        const std::vector<TElement> elemente = a.ausarbeitung.elemente();
        // The choices carry no key of their own. Choice i stands for element i, so the file must
        // list them in the order of elemente(), and the equal sizes make the index below valid.
        ASSERT_EQ(f.antworten.size(), elemente.size());
        int rechte = 0;
        for (std::size_t i = 0; i < elemente.size(); ++i) {
            const bool soll = f.antworten[i].bruchteil == QStringLiteral("100");
            EXPECT_EQ(richtig(a, TAntwortFehler{elemente[i]}), soll) << f.antworten[i].text;
            rechte += soll;
        }
        EXPECT_EQ(rechte, 1);
        break;
    }
    case TAufgabenArt::Packen: {
        ASSERT_EQ(f.typ, QStringLiteral("cloze"));
        // The last two fields are the filler digit and the positions of the zero groups, all
        // before them are groups. Of five fields, 0 to 2 are groups, 3 is the digit and 4 the
        // positions. Fewer than three would leave no group.
        ASSERT_GE(felder.size(), 3u);
        TAntwortPacken p;
        for (std::size_t i = 0; i + 2 < felder.size(); ++i) {
            const auto w = zahlen(felder[i]);
            ASSERT_EQ(w.size(), 1u);
            EXPECT_EQ(w[0].toleranz, 0);
            // Collects the groups into one line with single blanks between them and none in front,
            // as one answer for the grader.
            p.gruppen += (i > 0 ? " " : "") + zahlText(w[0].wert);
        }
        p.fuellziffer = zahlText(zahlen(felder[felder.size() - 2])[0].wert);
        // Groups and filler digit are complete by now and stay fixed, so each accepted spelling of
        // the positions is graded as part of a whole answer.
        for (const TClozeAntwort& x : felder.back().antworten) {
            // "keine" stands where the window's field stays empty.
            p.positionen = x.text == blattKeineNullgruppen() ? "" : kurzantwort(x.text);
            EXPECT_TRUE(richtig(a, p)) << x.text;
        }
        break;
    }
    }
}

// How many pictures the question of a kind shows.
std::size_t bilderJeArt(TAufgabenArt art) {
    // Counts the pictures of the question text only, not those of the feedback. The switch has no
    // default, so a compiler that warns about unhandled values points to a new kind that is
    // missing here.
    switch (art) {
    case TAufgabenArt::BaumBauen:
    case TAufgabenArt::CodewoerterAblesen:
    case TAufgabenArt::CodetabelleAngeben:
    case TAufgabenArt::Codieren:
    case TAufgabenArt::Decodieren:
    case TAufgabenArt::Kennzahlen:
    case TAufgabenArt::Praefixfrei:
    case TAufgabenArt::KanonischerCode:
    case TAufgabenArt::ShannonFano:
        return 1;
    case TAufgabenArt::FehlerFinden:
        return 3; // its tree, its code table and its sample text
    case TAufgabenArt::Packen:
        return 0;
    }
    return 0;
}

// Every picture a text names is in it, every file is named, and each is a
// PNG that can be shown.
void pruefeBilder(const TTextXml& t) {
    // Collects the file names behind Moodle's placeholder in the order of the text. The attached
    // files must come in the same order and number, so a picture that is used twice would need two
    // files.
    std::vector<std::string> genannt;
    auto it = QRegularExpression(QStringLiteral("src=\"@@PLUGINFILE@@/([^\"]+)\""))
                  .globalMatch(QString::fromStdString(t.html));
    while (it.hasNext())
        genannt.push_back(it.next().captured(1).toStdString());
    ASSERT_EQ(genannt.size(), t.dateien.size());
    for (std::size_t i = 0; i < t.dateien.size(); ++i) {
        const TDateiXml& d = t.dateien[i];
        EXPECT_EQ(d.name.toStdString(), genannt[i]);
        EXPECT_EQ(d.pfad, QStringLiteral("/"));
        EXPECT_EQ(d.kodierung, QStringLiteral("base64"));
        // The eight bytes every PNG begins with. Data that failed to decode is empty and is caught
        // here.
        EXPECT_TRUE(d.daten.startsWith("\x89PNG\r\n\x1a\n")) << genannt[i];
        const QImage bild = QImage::fromData(d.daten, "PNG");
        EXPECT_FALSE(bild.isNull()) << genannt[i];
        // A picture may decode well and still show nothing of use, so a minimum width is asked
        // for.
        EXPECT_GT(bild.width(), 20);
    }
}

// Every rule of the file, for these tasks, found by their codes.
void pruefeQuiz(const std::string& datei, const std::vector<TAufgabe>& aufgaben) {
    // The codes serve twice: their number is the number of questions expected, and their list is
    // compared with the names at the end.
    std::vector<std::string> codes;
    for (const TAufgabe& a : aufgaben)
        codes.push_back(a.code);
    // UTF-8, with the declaration on the first line.
    ASSERT_EQ(datei.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
    // hasError means something only after the decoder has run, so the text is converted first.
    // Bytes that are not valid UTF-8 would otherwise turn into replacement characters unnoticed.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString alsText = utf8(QByteArray::fromStdString(datei));
    EXPECT_FALSE(utf8.hasError());
    // The parser gets the raw bytes and not the decoded text, so that it has to follow the
    // encoding the declaration names.
    const TQuiz quiz = liesQuiz(QByteArray::fromStdString(datei));
    ASSERT_TRUE(quiz.fehler.isEmpty()) << quiz.fehler.toStdString();
    ASSERT_EQ(quiz.fragen.size(), codes.size());

    // Nowhere in the file a fraction off Moodle's list, and nothing that
    // Moodle would read as a cloze field but the fields of cloze questions.
    const auto& liste = moodleBruchteile();
    // Searches the raw text, so that fractions in any place are found, as an attribute or between
    // percent signs in a cloze field. Only one of the two groups matches at a time and the other
    // is empty, so joining them gives the fraction found. Base64 has no percent sign or colon, so
    // picture data cannot match.
    auto bruchteile =
        QRegularExpression(QStringLiteral("fraction=\"([^\"]*)\"|:%([^%]*)%")).globalMatch(alsText);
    while (bruchteile.hasNext()) {
        const auto m = bruchteile.next();
        const std::string b = (m.captured(1) + m.captured(2)).toStdString();
        EXPECT_NE(std::find(liste.begin(), liste.end(), b), liste.end()) << b;
    }
    // Only the fields of cloze questions count here, while the pattern below searches the whole
    // file. A user's text such as {1:SA:=x} that stood unmasked in a feedback or in a multiple
    // choice question would raise the second number alone.
    std::size_t clozeFelderImText = 0;
    for (const TFrageXml& f : quiz.fragen)
        if (f.typ == QStringLiteral("cloze"))
            clozeFelderImText += clozeFelder(f.text.html).size();
    EXPECT_EQ(static_cast<std::size_t>(
                  alsText.count(QRegularExpression(QStringLiteral("\\{\\d*:[A-Z_]+:")))),
              clozeFelderImText);

    // One category per kind, once, before its questions; the questions
    // are the tasks, named by their codes.
    std::map<QString, int> kategorien;
    for (const QString& k : quiz.kategorien)
        ++kategorien[k];
    for (const auto& [k, n] : kategorien)
        EXPECT_EQ(n, 1) << k.toStdString();
    // Multisets, because the same code may be given twice and must then give two questions. The
    // order of the questions is free.
    std::multiset<std::string> namen, erwartet(codes.begin(), codes.end());
    for (const TFrageXml& f : quiz.fragen) {
        SCOPED_TRACE(f.name.toStdString());
        namen.insert(f.name.toStdString());
        // The task is found by the question's name, since the file groups questions by kind and
        // need not keep the order of the list.
        const auto gefunden = std::find_if(aufgaben.begin(), aufgaben.end(), [&](const auto& x) {
            return x.code == f.name.toStdString();
        });
        ASSERT_NE(gefunden, aufgaben.end());
        const TAufgabe& a = *gefunden;
        EXPECT_EQ(f.kategorie.toStdString(), moodleKategorie(a.kopf.art));
        for (const TTextXml* t : {&f.text, &f.feedback}) {
            EXPECT_EQ(t->format, QStringLiteral("html"));
            EXPECT_TRUE(t->nurCdata) << "HTML in CDATA";
            pruefeBilder(*t);
        }
        // Compares the question text only. The pictures of the feedback are checked by
        // pruefeBilder but not counted.
        EXPECT_EQ(f.text.dateien.size(), bilderJeArt(a.kopf.art));
        EXPECT_TRUE(klartext(f.text.html).contains(QStringLiteral("Aufgabencode ") + f.name));
        for (const TAntwortXml& x : f.antworten) {
            const auto& liste = moodleBruchteile();
            EXPECT_NE(std::find(liste.begin(), liste.end(), x.bruchteil.toStdString()), liste.end())
                << x.bruchteil.toStdString();
        }
        // The feedback is the worked solution: each of its paragraphs and
        // table cells.
        const QString feedback = klartext(f.feedback.html);
        EXPECT_TRUE(feedback.startsWith(QStringLiteral("Lösung")));
        // The solution is built again from the task and compared piece by piece, because the plain
        // text of a table runs its cells into separate lines. Blocks that are neither paragraph
        // nor table are passed over.
        const TBlattAbschnitt loesung = loesungsAbschnitt(a, musterAntwort(a));
        for (const TBlattBaustein& b : loesung.bausteine) {
            if (const auto* p = std::get_if<TBlattAbsatz>(&b)) {
                EXPECT_TRUE(feedback.contains(QString::fromStdString(p->text))) << p->text;
            }
            if (const auto* t = std::get_if<TBlattTabelle>(&b)) {
                for (const auto& zeile : t->zeilen)
                    for (const std::string& zelle : zeile) {
                        EXPECT_TRUE(feedback.contains(QString::fromStdString(zelle))) << zelle;
                    }
            }
        }
        // Comes after the general rules. Which checks run depends on the kind of the task, not on
        // the type the file states.
        pruefeAntworten(f, a);
    }
    // Catches a task that is missing while another appears twice, which the number of questions
    // alone would not show.
    EXPECT_EQ(namen, erwartet);
}

// ------------------------------------------------------------- tasks

// The first task of these settings that shows what is asked of it.
std::string suche(TAufgabenArt art, TStufe stufe, TGleichstand g, TQuelle quelle,
                  const std::function<bool(const TAufgabe&)>& passt) {
    // The seeds are fixed multiples of 7919, so every run finds the same task and a failure can be
    // repeated. The search ends after 19999 tries.
    for (std::uint64_t z = 1; z < 20000; ++z) {
        const TAufgabe a = erzeugeAufgabe(neuerKopf(art, stufe, g, quelle, z * 7919));
        if (passt(a))
            return a.code;
    }
    // An ASSERT cannot be used in a function that returns a value. The failure is noted and an
    // empty code goes back to the caller.
    ADD_FAILURE() << "no such task";
    return {};
}

// Tasks of every kind at every level, with ties, and the cases that need
// their own forms: a tail in the bits, blanks in the text, codes with and
// without a prefix, packing with and without zero groups.
std::vector<std::string> testCodes() {
    // First every kind at all three levels, which gives three codes per kind, then nine single
    // cases. DateiDesProgrammsFolgtJederRegel checks this sum, so a further case here needs a new
    // number there.
    std::vector<std::string> codes;
    const auto jede = [](const TAufgabe&) { return true; };
    for (const TStufe s : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer})
        for (const TArt* art : alleArten())
            codes.push_back(suche(art->art(), s,
                                  s == TStufe::Schwer ? TGleichstand::MitGleichstaenden
                                                      : TGleichstand::Eindeutig,
                                  TQuelle::Zufall, jede));
    const auto rest = [](const TAufgabe& a) { return !a.rest.empty(); };
    const auto leer = [](const TAufgabe& a) { return a.text.find(' ') != std::string::npos; };
    const auto frei = [](const TAufgabe& a) { return !praefixPaar(a.praefixCode); };
    const auto unfrei = [](const TAufgabe& a) { return praefixPaar(a.praefixCode).has_value(); };
    const auto nullen = [](const TAufgabe& a) { return !loesung(a).nullgruppen.empty(); };
    const auto keineNullen = [](const TAufgabe& a) { return loesung(a).nullgruppen.empty(); };
    const auto gleich = [](const TAufgabe& a) { return hatGleichstand(a.haeufigkeit); };
    // True when the efficiency from exact figures and the one from the printed L and H lie more
    // than 0.05 apart. On such a task the routes that pruefeAntworten tries really differ.
    const auto zwei = [](const TAufgabe& a) {
        return std::fabs(a.kennwerte.effizienz - gedruckteKennzahlen(a.kennwerte, a.stellen)[2]) >
               0.05;
    };
    using A = TAufgabenArt;
    const auto m = TStufe::Mittel;
    const auto e = TGleichstand::Eindeutig, g = TGleichstand::MitGleichstaenden;
    codes.push_back(suche(A::Decodieren, m, e, TQuelle::Zufall, rest));
    // Word list entries with a blank stand at some level.
    for (const TStufe s : {TStufe::Leicht, TStufe::Mittel, TStufe::Schwer}) {
        // Without words for this level there is nothing to draw from, so the next level is tried.
        if (!wortVerfuegbar(s, e))
            continue;
        // Tries up to 2999 seeds at each level and stops at the first text with a blank. A search
        // without a find reports nothing here; the list is then one code short, and the count in
        // the test of the program fails.
        bool gefunden = false;
        for (std::uint64_t z = 1; z < 3000 && !gefunden; ++z) {
            const TAufgabe a =
                erzeugeAufgabe(neuerKopf(A::Decodieren, s, e, TQuelle::Wortliste, z * 7919));
            if (leer(a)) {
                codes.push_back(a.code);
                gefunden = true;
            }
        }
        if (gefunden)
            break;
    }
    codes.push_back(suche(A::Praefixfrei, m, e, TQuelle::Zufall, frei));
    codes.push_back(suche(A::Praefixfrei, m, e, TQuelle::Zufall, unfrei));
    codes.push_back(suche(A::Packen, m, e, TQuelle::Zufall, nullen));
    codes.push_back(suche(A::Packen, m, e, TQuelle::Zufall, keineNullen));
    codes.push_back(suche(A::BaumBauen, m, g, TQuelle::Zufall, gleich));
    codes.push_back(suche(A::CodetabelleAngeben, m, g, TQuelle::Zufall, gleich));
    codes.push_back(suche(A::Kennzahlen, TStufe::Schwer, e, TQuelle::Zufall, zwei));
    return codes;
}

// Rebuilds the tasks from their codes alone. The file is thus measured against tasks made apart
// from the program's run.
std::vector<TAufgabe> aufgabenAus(const std::vector<std::string>& codes) {
    std::vector<TAufgabe> a;
    for (const std::string& c : codes)
        a.push_back(aufgabeAusCode(c));
    return a;
}

// The comma form serves both the --code option and the dialog's field for codes.
QString codeListe(const std::vector<std::string>& codes) {
    QStringList l;
    for (const std::string& c : codes)
        l << QString::fromStdString(c);
    return l.join(QLatin1Char(','));
}

// ------------------------------------------------------------- the program

class Moodle : public ::testing::Test {
  protected:
    // The application object has to exist before a test draws pictures or opens a dialog.
    void SetUp() override {
        testAnwendung();
        ASSERT_TRUE(ordner_.isValid());
    }
    QString pfad(const char* name) const { return ordner_.filePath(QString::fromUtf8(name)); }
    // GoogleTest makes a new fixture for each test, so each starts with an empty folder of its
    // own, which is removed with its content afterwards.
    QTemporaryDir ordner_;
};

TEST_F(Moodle, DateiDesProgrammsFolgtJederRegel) {
    const std::vector<std::string> codes = testCodes();
    ASSERT_EQ(codes.size(), 3 * alleArten().size() + 9);
    // A call takes at most 30 codes, as a worksheet does: two quizzes.
    for (const std::size_t anfang : {std::size_t{0}, codes.size() / 2}) {
        // Takes one half of the codes. With eleven kinds there are 3 * 11 + 9 = 42 codes, so the
        // halves begin at 0 and 21 and hold 21 each, below the limit of 30. The total must stay
        // even, or the last code would be in neither half.
        const std::vector<std::string> haelfte(codes.begin() + anfang,
                                               codes.begin() + anfang + codes.size() / 2);
        // Both rounds write to the same name, so the second also shows that an existing quiz is
        // replaced: leftover questions would break the count.
        const QString datei = pfad("quiz.xml");
        const Lauf lauf = starte(
            {QStringLiteral("--moodle"), datei, QStringLiteral("--code"), codeListe(haelfte)});
        ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
        pruefeQuiz(lies(datei), aufgabenAus(haelfte));
    }
}

// An own text may hold what HTML, XML and Moodle's cloze syntax read as
// their own: it still shows as typed, and its answers come back right.
TEST_F(Moodle, EigenerTextMitZeichenDerFormate) {
    // "]]>" would end a CDATA section, "}", "#", "~", "\" and "*" have a meaning in cloze fields,
    // "<", "&" and the quote in HTML, and the end of the text is a complete cloze field. Each has
    // to be masked in its own way.
    const std::string text = "a]]>}#~\\*<&\" b{1:SA:=x}";
    std::vector<TAufgabe> aufgaben;
    for (const TArt* art : alleArten())
        aufgaben.push_back(aufgabeAusText(art->art(), TStufe::Schwer, {text}));
    // Blanks at the ends of a text to decode, which Moodle would drop.
    aufgaben.push_back(aufgabeAusText(TAufgabenArt::Decodieren, TStufe::Schwer, {" ab ba "}));
    // Makes sure the blank survived the making of the task. Without it the case would test
    // nothing.
    ASSERT_EQ(aufgaben.back().text.front(), ' ');
    // Calls the export directly in this process instead of starting the program, since these tasks
    // come from own texts.
    const std::string datei = moodleXml(aufgaben, arbeitsblatt::TMoodleBilder());
    pruefeQuiz(datei, aufgaben);
    // The question of "Codieren" shows the text as it is.
    const TQuiz quiz = liesQuiz(QByteArray::fromStdString(datei));
    const auto codieren =
        std::find_if(quiz.fragen.begin(), quiz.fragen.end(), [&](const TFrageXml& f) {
            return f.kategorie.toStdString() == moodleKategorie(TAufgabenArt::Codieren);
        });
    ASSERT_NE(codieren, quiz.fragen.end());
    EXPECT_TRUE(klartext(codieren->text.html).contains(QStringLiteral("]]>}#~\\*<&\"")));
}

TEST_F(Moodle, GezogeneAufgabenWieAufDemArbeitsblatt) {
    const QString datei = pfad("gezogen.xml");
    const Lauf lauf =
        starte({QStringLiteral("--moodle"), datei, QStringLiteral("--aufgaben"),
                QStringLiteral("5"), QStringLiteral("--art"), QStringLiteral("kennzahlen,baum"),
                QStringLiteral("--stufe"), QStringLiteral("schwer"),
                QStringLiteral("--gleichstand"), QStringLiteral("gleichstaende")});
    ASSERT_EQ(lauf.status, 0) << lauf.fehler.toStdString();
    const TQuiz quiz = liesQuiz(QByteArray::fromStdString(lies(datei)));
    ASSERT_TRUE(quiz.fehler.isEmpty());
    std::vector<std::string> codes;
    // The program draws the tasks itself, so their codes are not known beforehand and are taken
    // from the names of the questions. The tasks rebuilt from them then go through all the rules.
    for (const TFrageXml& f : quiz.fragen)
        codes.push_back(f.name.toStdString());
    ASSERT_EQ(codes.size(), 5u);
    // The categories come in the order given after --art, here the figures before the tree, and
    // each one once.
    EXPECT_EQ(quiz.kategorien,
              (std::vector<QString>{QStringLiteral("$course$/Bitwerk/Kennzahlen"),
                                    QStringLiteral("$course$/Bitwerk/Baum bauen")}));
    for (const std::string& c : codes)
        EXPECT_EQ(aufgabeAusCode(c).kopf.stufe, TStufe::Schwer);
    pruefeQuiz(lies(datei), aufgabenAus(codes));
}

TEST_F(Moodle, BefehlNenntFehlerMitStatus) {
    struct Fall {
        std::vector<std::string> argumente;
        int status;
        const char* meldung;
    };
    // The folder is never made, so the file cannot be created there.
    const std::string fehltOrdner = pfad("fehlt/quiz.xml").toStdString();
    // Wrong orders and failed writes have different status values. /dev/full is a Linux device
    // that can be opened but refuses every write for lack of space, which tests a failure after
    // the opening.
    const std::vector<Fall> faelle = {
        {{"--moodle"}, arbeitsblatt::kFalscherAuftrag, "fehlt der Name der XML-Datei"},
        {{"--moodle", "x.xml", "--stufe", "extrem"},
         arbeitsblatt::kFalscherAuftrag,
         "Die Stufe „extrem“ gibt es nicht"},
        {{"--moodle", "x.xml", "--art", "malen"},
         arbeitsblatt::kFalscherAuftrag,
         "Die Aufgabenart „malen“ gibt es nicht"},
        {{"--moodle", "x.xml", "--aufgaben", "0"}, arbeitsblatt::kFalscherAuftrag, "1 bis 30"},
        {{"--moodle", "x.xml", "--code", "ABCDEF"}, arbeitsblatt::kFalscherAuftrag, "ABCDEF"},
        {{"--moodle", "x.xml", "--gleichstand", "oft"}, arbeitsblatt::kFalscherAuftrag, "„oft“"},
        {{"--moodle", "x.xml", "--farbe", "rot"}, arbeitsblatt::kFalscherAuftrag, "„--farbe“"},
        {{"--moodle", fehltOrdner}, arbeitsblatt::kNichtGeschrieben, "kann nicht"},
        {{"--moodle", "/dev/full"},
         arbeitsblatt::kNichtGeschrieben,
         "nicht genügend Speicherplatz"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.back());
        std::ostringstream fehler;
        EXPECT_EQ(moodle::fuehreAus(f.argumente, fehler, 1), f.status);
        EXPECT_NE(fehler.str().find(f.meldung), std::string::npos) << fehler.str();
    }
    // A refused order must not leave a file behind, not even an empty one. x.xml would lie in the
    // working directory of the test.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(fehltOrdner)));
    EXPECT_FALSE(QFile::exists(QStringLiteral("x.xml")));
}

TEST_F(Moodle, ProgrammMeldetFalscheArgumenteAufDeutsch) {
    // Runs the real program, so the way from its arguments to the exit status and the error output
    // is covered too, and not only moodle::fuehreAus.
    const Lauf lauf = starte({QStringLiteral("--moodle"), pfad("a.xml"),
                              QStringLiteral("--aufgaben"), QStringLiteral("viele")});
    EXPECT_EQ(lauf.status, arbeitsblatt::kFalscherAuftrag);
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("„viele“ ist keine Anzahl von Aufgaben")))
        << lauf.fehler.toStdString();
    EXPECT_FALSE(QFile::exists(pfad("a.xml")));
}

// A write that fails half way keeps the old quiz whole.
TEST_F(Moodle, FehlschlagLaesstAltenTestGanz) {
    const QString datei = pfad("alt.xml");
    const std::string alt = "<?xml version=\"1.0\"?><quiz/>";
    std::ofstream(datei.toStdString(), std::ios::binary) << alt;
    // The limit stops the program's writing after 8 blocks, far less than 20 tasks with pictures
    // need. Ignoring the XFSZ signal is necessary: it would otherwise end the process, and the
    // program could not report the failed write itself.
    const Lauf lauf = starte(
        {QStringLiteral("--moodle"), datei, QStringLiteral("--aufgaben"), QStringLiteral("20")},
        QStringLiteral("ulimit -f 8; trap '' XFSZ;"));
    EXPECT_EQ(lauf.status, arbeitsblatt::kNichtGeschrieben);
    EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("alt.xml"))) << lauf.fehler.toStdString();
    // Compared byte for byte with what was there before. The check of the folder below it also
    // rules out a half-written temporary file.
    EXPECT_EQ(lies(datei), alt);
    EXPECT_EQ(QDir(ordner_.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.xml")})
        << "nothing else is left behind";
}

TEST_F(Moodle, HilfeNenntDieOption) {
    QProcess p;
    p.start(QStringLiteral(BITWERK_PROGRAMM), {QStringLiteral("--help")});
    // Fails when the program neither ends nor starts within 60 seconds, so a hanging program
    // cannot block the test run.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_TRUE(
        QString::fromUtf8(p.readAllStandardOutput()).contains(QStringLiteral("  --moodle ")));
}

// ------------------------------------------------------------- the dialog

TEST_F(Moodle, DialogExportiertDieAufgabenDesBlatts) {
    // Stands in for the real desktop: it answers the save dialog with speicherAntwort and records
    // the dialogs and the error messages. It is made before the dialog that keeps its address and
    // so outlives it.
    TTestDesktop desktop;
    FormArbeitsblatt dialog(&desktop);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* knopf = bauteil<QPushButton>(&dialog, "BtnMoodle");
    ASSERT_NE(knopf, nullptr);
    EXPECT_EQ(knopf->text(), QStringLiteral("Für Moodle exportieren …"));

    const std::vector<std::string> codes = {
        suche(TAufgabenArt::Codieren, TStufe::Leicht, TGleichstand::Eindeutig, TQuelle::Zufall,
              [](const TAufgabe&) { return true; }),
        suche(TAufgabenArt::FehlerFinden, TStufe::Mittel, TGleichstand::Eindeutig, TQuelle::Zufall,
              [](const TAufgabe&) { return true; })};
    ersetze(bauteil<QLineEdit>(&dialog, "EditCodes"), codeListe(codes));
    // Has to be set before the button is pressed, because the save dialog is answered during the
    // click. The blanks in the name are part of the test.
    desktop.speicherAntwort = pfad("aus dem Dialog.xml");
    ASSERT_TRUE(druecke(&dialog, "BtnMoodle"));
    ASSERT_EQ(desktop.speicherDialoge.size(), 1u);
    EXPECT_EQ(desktop.speicherDialoge[0].endung, QStringLiteral("xml"));
    EXPECT_TRUE(desktop.fehler.empty());
    pruefeQuiz(lies(pfad("aus dem Dialog.xml")), aufgabenAus(codes));
    EXPECT_TRUE(bauteil<QLabel>(&dialog, "LabelStatus")
                    ->text()
                    .contains(QStringLiteral("aus dem Dialog.xml")));

    // A folder that does not exist: the message names the file.
    desktop.speicherAntwort = pfad("fehlt/quiz.xml");
    // No error was recorded by the first export, so the single message expected next belongs to
    // this one.
    ASSERT_TRUE(druecke(&dialog, "BtnMoodle"));
    ASSERT_EQ(desktop.fehler.size(), 1u);
    EXPECT_NE(desktop.fehler[0].find("„quiz.xml“ wurde nicht gespeichert"), std::string::npos)
        << desktop.fehler[0];
    EXPECT_FALSE(QFileInfo::exists(pfad("fehlt/quiz.xml")));

    // Without a kind and without codes there is nothing to export.
    ersetze(bauteil<QLineEdit>(&dialog, "EditCodes"), QString());
    for (int i = 0; i < artenAnzahl(); ++i)
        dialog.ArtWahl[i]->setChecked(false);
    // Codes and kinds each suffice for an export, so the button may be disabled only after both
    // have been cleared.
    EXPECT_FALSE(knopf->isEnabled());
}

} // namespace
