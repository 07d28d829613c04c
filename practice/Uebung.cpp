// SPDX-License-Identifier: GPL-3.0-or-later
#include "practice/Uebung.h"

#include "platform/Zitat.h"
#include "practice/Art.h"
#include "practice/Eingabe.h"

#include <type_traits>
#include <variant>

// Each kind of verdict is asked for its own "nothing answered" state; a kind not named here counts
// as an attempt. TUebung::zaehle relies on this to leave the tally alone.
bool istVersuch(const TBefund& befund) {
    return std::visit(
        [](const auto& f) {
            using F = std::decay_t<decltype(f)>;
            // For merges the states that count are listed, not those that don't: an unfinished
            // list or an unreadable input is no attempt.
            if constexpr (std::is_same_v<F, TBefundVerbinden>)
                return f.pruefung == F::Pruefung::Fertig || f.pruefung == F::Pruefung::NichtMinimal;
            else if constexpr (std::is_same_v<F, TBefundCodieren> ||
                               std::is_same_v<F, TBefundDecodieren>)
                return f.pruefung != F::Pruefung::Leer;
            else if constexpr (std::is_same_v<F, TBefundPraefix>)
                return f.pruefung != F::Pruefung::KeineAntwort;
            else if constexpr (std::is_same_v<F, TBefundFehlersuche>)
                return f.pruefung != F::Pruefung::KeineAuswahl;
            else
                return true;
        },
        befund.fakten);
}

TUebung::TUebung(TAufgabe aufgabe) : aufgabe_(std::move(aufgabe)) {
    // Reads the member, since the parameter has been moved from by now. Whether bau_ is set
    // decides in every later call how the task is answered.
    if (artVon(aufgabe_.kopf.art).form() == TAntwortForm::Verbinden)
        bau_ = std::make_unique<TBaumBau>(aufgabe_.haeufigkeit);
}

TBefund TUebung::pruefe(const TAntwort& antwort, TBilanz& bilanz) {
    // With a work list the given answer is ignored and the list's present state is judged.
    const TBefund befund = bau_ ? bau_->stand(aufgabe_.baum) : ::bewerte(aufgabe_, antwort);
    zaehle(befund, bilanz);
    return befund;
}

TBefund TUebung::nimmVerbindung(int platzA, int platzB, TBilanz& bilanz) {
    // Without a work list there is nothing to merge, so this becomes a check with an empty answer.
    if (!bau_)
        return pruefe(TAntwortBaum{}, bilanz);
    TBefund befund = bau_->verbinde(platzA, platzB);
    // The last accepted merge gets the verdict on the whole tree in place of its own; a refused
    // one keeps its own.
    if (befund.richtig() && bau_->fertig())
        befund = bau_->stand(aufgabe_.baum);
    zaehle(befund, bilanz);
    return befund;
}

TBefund TUebung::nimmVerbindung(std::string_view eingabe, TBilanz& bilanz) {
    if (const auto plaetze = leseVerbindung(eingabe))
        return nimmVerbindung(plaetze->first, plaetze->second, bilanz);
    // Returns without counting and without touching the work list, so a typing slip costs nothing.
    TBefundVerbinden f;
    f.pruefung = TBefundVerbinden::Pruefung::Unlesbar;
    f.eingabe = platform::zitat(eingabe);
    return TBefund{f, {}};
}

// The tally stays as it is: taking back a wrong merge does not make the task count anew.
bool TUebung::nimmZurueck() {
    return bau_ && bau_->rueckgaengig();
}

void TUebung::loesungGezeigt(TBilanz& bilanz) {
    if (gezaehlt_)
        return;
    bilanz.zaehle(aufgabe_.kopf.art, false, aufgabe_.code);
    gezaehlt_ = true;
}

void TUebung::zaehle(const TBefund& befund, TBilanz& bilanz) {
    // One flag guards both ways of counting, so a task enters the tally once at most, by its first
    // attempt or by a look at the solution.
    if (gezaehlt_ || !istVersuch(befund))
        return;
    bilanz.zaehle(aufgabe_.kopf.art, befund.richtig(), aufgabe_.code);
    gezaehlt_ = true;
}
