<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>Arbeitsblatt</name>
    <message>
        <source>Nach --arbeitsblatt fehlt der Name der PDF-Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach %1 fehlt ein Wert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option „%1“ gibt es für Arbeitsblätter nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist keine Anzahl von Aufgaben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Arbeitsblatt hat 1 bis 30 Aufgaben, nicht %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Aufgabenart „%1“ gibt es nicht. Möglich sind: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Stufe „%1“ gibt es nicht. Möglich sind: leicht, mittel, schwer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist keine Art von Gleichstand. Möglich sind: eindeutig, gleichstaende.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte mindestens eine Aufgabenart wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Arbeitsblatt „%1“ konnte nicht geschrieben werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option „%1“ steht mehr als einmal da; bitte nur einmal angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mit --code sind die Aufgaben schon bestimmt; „%1“ hätte keine Wirkung. Bitte weglassen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Arbeitsblatt hat 1 bis 30 Aufgaben, --code nennt aber %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist keine Ablage für die Lösungen. Möglich sind: anhang, getrennt, keine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Arbeitsblatt hat 1 bis 4 Gruppen, nicht „%1“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus eigenen Daten entsteht nur eine Gruppe: Jede weitere Gruppe bekäme dieselben Aufgaben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--haeufigkeiten und --text gehen nicht zusammen: Bitte nur eigene Häufigkeiten oder einen eigenen Text angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist keine Häufigkeit. Erwartet wird Zeichen:Anzahl, durch Kommas getrennt, etwa „a:5,b:3“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Anzahl in „%1“ muss eine ganze Zahl von 1 bis 1000000 sein.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ hat zwei Häufigkeiten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ kommt im Zeichensatz Windows-1252 nicht vor und kann nicht codiert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Textdatei „%1“ konnte nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Textdatei „%1“ enthält das Nullzeichen; eine Textzeile dieses Programms kann es nicht enthalten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Aufgabencode „%1“ gehört zu einer Aufgabe aus einem eigenen Text. Bitte denselben Text mit --text angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Aufgabencode „%1“ gehört zu einer Aufgabe aus eigenen Häufigkeiten. Bitte dieselben Häufigkeiten mit --haeufigkeiten angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Aufgaben stammen aus diesen Häufigkeiten: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Aufgaben stammen aus einem eigenen Text mit diesen Häufigkeiten: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Aufgaben stammen aus dem Text „%1“ mit diesen Häufigkeiten: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --arbeitsblatt DATEI.pdf  schreibt ein Arbeitsblatt mit Lösungen als PDF, ohne Fenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --aufgaben N              Anzahl der Aufgaben (1 bis 30, sonst 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --art ART,…               %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --stufe STUFE             leicht, mittel (sonst) oder schwer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --gleichstand ART         eindeutig (sonst) oder gleichstaende</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --code CODE,…             genau diese Aufgaben, in dieser Reihenfolge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --loesungen ABLAGE        anhang (sonst), getrennt (NAME-loesungen.pdf daneben) oder keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --gruppen N               N Fassungen (1 bis 4) mit anderen Aufgaben: Gruppe A, B …, jede mit eigenen Lösungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --haeufigkeiten LISTE     eigene Häufigkeiten, etwa &quot;a:5,b:3,c:2&quot;; je Aufgabenart eine Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --text DATEI              ein eigener Text, gezählt wie beim Codieren; je Aufgabenart eine Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei ist größer als 64 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblatt: Huffman-Codierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stufe: %1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jede Aufgabe hat einen Aufgabencode. Im Fenster „Üben“ bringt dieser Code genau dieselbe Aufgabe zurück.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblatt: Huffman-Codierung – Gruppe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösungen – Gruppe %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabencode %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitfolge: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Platz für den Baum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Lösung steckt genau ein Fehler. Kreisen Sie das falsche Element ein und schreiben Sie daneben, was richtig wäre.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präfixfrei (ja/nein), und wenn nicht, warum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppen als Dezimalzahlen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füllziffer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummern der Nullgruppen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindungen in dieser Reihenfolge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probetext, Zeichen für Zeichen codiert:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kennzahlen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Häufigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codewort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shannon-Fano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huffman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits mit Shannon-Fano:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits mit Huffman:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kürzer ist (Shannon-Fano, Huffman oder gleich lang):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in Bit je Zeichen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 in %:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung zu Aufgabe %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. %2 + %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Zeichen zusammen brauchen mit diesem Code %1 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach links steht 0, nach rechts 1; beim Verbinden wird der Knoten, der in der Liste weiter links steht, das linke Kind. Wer an einem Knoten 0 und 1 vertauscht, erhält einen ebenso richtigen Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier gibt es Gleichstände, die die Form des Baums ändern: Auch ein anderer Baum ist richtig, wenn jede Verbindung zwei kleinste Gewichte nimmt. Er ergibt ebenfalls %1 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig ist jeder Huffman-Code: Jede Verbindung nimmt zwei kleinste Gewichte, und alle Zeichen brauchen zusammen %1 Bit. Dieselbe Bitzahl allein reicht nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig ist jeder präfixfreie Code, mit dem alle Zeichen zusammen ebenfalls %1 Bit brauchen, auch einer, der nicht aus dem Huffman-Verfahren stammt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aus den gerundeten Werten von L und H ergeben sich Effizienz %1 und Redundanz %2; auch das ist richtig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ja, der Code ist präfixfrei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nein: %1 (%2) ist Anfang von %3 (%4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bitfolge %1 lässt sich zweifach lesen: %2 und %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Rest %1 ist kein vollständiges Codewort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seite %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 1: Wie viele Codewörter hat jede Länge?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 2: Das erste Codewort jeder Länge ist (erstes Codewort der Länge davor + Anzahl der Codewörter der Länge davor) · 2, mit so vielen Bits, wie die Länge sagt; vor der Länge 1 steht 0.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge %1: (%2 + %3) · 2 = %4 = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt 3: Jede Länge vergibt ihre Codewörter vom ersten an, jedes um 1 größer als das davor, an ihre Zeichen in der Reihenfolge der Zeichencodes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shannon-Fano: die Zeichen nach Häufigkeit absteigend, gleich häufige nach dem Zeichencode. Jede Teilung liegt an der ersten Stelle, an der sich die Summen der beiden Teile am wenigsten unterscheiden; der obere Teil bekommt 0, der untere 1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 | %2 (%3 : %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Zeichen: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präfix %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shannon-Fano: %1 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huffman: %1 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beide Codes sind gleich lang: %1 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Huffman-Code ist um %1 Bit kürzer. Er ist optimal; Shannon-Fano teilt von oben und trifft nicht immer die beste Form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Drucker nimmt das Arbeitsblatt nicht an.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Aufbau</name>
    <message>
        <source>Die Blattliste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbinden %1: %2 und %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fertig: der Codebaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Er ist jetzt der einzige Knoten der Liste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Er kommt an Platz %1: vor den ersten Knoten, der nicht seltener ist, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieser Knoten ist gleich häufig. Bei gleicher Häufigkeit kommt der neue Knoten vor alle gleich häufigen Knoten, die schon in der Liste stehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Er kommt ans Ende der Liste (Platz %1), denn alle anderen Knoten sind seltener.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für jedes Zeichen, das vorkommt, steht ein Blatt in der Liste: %1, aufsteigend nach Häufigkeit. Bei gleicher Häufigkeit steht das Zeichen mit dem höheren Zeichencode vorn, denn die Zeichen werden nach aufsteigendem Zeichencode eingefügt, jedes vor den ersten Knoten, der nicht seltener ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Blatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Blätter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So steht %1 vor %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die beiden ersten Knoten der Liste, %1 und %2, werden herausgenommen: %1 wird das linke Kind (Bit 0), %2 das rechte (Bit 1). Der neue Knoten hat die Häufigkeit %3 + %4 = %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der einzige verbliebene Knoten ist die Wurzel. Jeder Weg von der Wurzel zu einem Blatt ergibt das Codewort des Zeichens: links 0, rechts 1. Ein häufigeres Zeichen steht nie tiefer als ein selteneres und bekommt darum nie ein längeres Codewort.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bilanz</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabenart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erste Prüfung richtig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ja</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nein</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bildexport</name>
    <message>
        <source>Es wurde keine Datei geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild wäre leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Baum ist zu groß für ein lesbares Bild: %1 × %2 Bildpunkte müssten auf weniger als ein Viertel verkleinert werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Bild konnte nicht gezeichnet werden.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Codetabelle</name>
    <message>
        <source>Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichencode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Häufigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>relative Häufigkeit p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codewort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codewortlänge l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteil p·l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Zeichen N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl verschiedener Zeichen n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entropie H (Bit/Zeichen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittlere Codewortlänge L (Bit/Zeichen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effizienz H/L (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundanz L − H (Bit/Zeichen)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits bei fester Codelänge ⌈log₂ n⌉ = %1 Bit/Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits bei 8 Bit je Zeichen (Windows-1252)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits mit dem Huffman-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komprimierungsgrad des Programms (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Zeichen N: alle Zeichen des Textes, ohne die Zeilenwechsel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl verschiedener Zeichen n: die Anzahl der Blätter des Codebaums</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H = −Σ p · log₂ p: so viele Bit je Zeichen braucht jeder Code, der jedes Zeichen einzeln codiert, im Mittel mindestens (L ≥ H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L = Σ p · l: so viele Bit je Zeichen braucht der Huffman-Code im Mittel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H ÷ L · 100 %: wie nahe der Code an die Entropie herankommt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L − H: so viele Bit je Zeichen braucht der Code im Mittel mehr, als die Entropie als Untergrenze angibt. Für den Huffman-Code gilt immer 0 ≤ L − H &lt; 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N · ⌈log₂ n⌉: jedes Zeichen gleich lang codiert; ⌈ ⌉ bedeutet: aufgerundet auf die nächste ganze Zahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N · 8: ein Byte je Zeichen, wie im Text ohne Codierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Σ Häufigkeit · l = N · L: die Länge aller Bitfolgen zusammen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Anzahl der Baumknoten + Anzahl der 8-Bit-Gruppen) · 100 % ÷ Anzahl der Zeichen des Textes: derselbe Wert wie im Hauptfenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komprimierungsgrad = (Anzahl der Baumknoten + Anzahl der 8-Bit-Gruppen) · 100 % ÷ Anzahl der Zeichen des Textes. Jeder Knoten, jede Gruppe (auch jede Nullgruppe) und jedes Textzeichen zählt als ein Byte. Nicht mitgezählt werden die Füllziffern, die Positionszeilen und die Zeilenwechsel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Codebaum stammt aus einer Codedatei. Eine Codedatei speichert keine Häufigkeiten, daher zeigt die Tabelle nur Codewörter und Codewortlängen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Codebaum ist beschädigt: Seine %1 Blätter tragen nur %2 Zeichen; manche Zeichen stehen auf mehreren Blättern. Die Kennzahlen zählen jedes Zeichen einmal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1…%2 (%3 Bit)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dateiablage</name>
    <message>
        <source>Die Datei „%1“ ist mit %2 MB zu groß; Bitwerk liest Texte bis %3 MB.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dateiausgabe</name>
    <message>
        <source>„%1“ wurde nicht gespeichert; eine schon vorhandene Datei dieses Namens ist unverändert geblieben.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dekodieren</name>
    <message>
        <source>Die Füllziffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen in Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nullgruppen einsetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füllbits entfernen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit %1 von %2: 1 → rechts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit %1 von %2: 0 → links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fertig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Positionszeile ist leer: Es gibt keine Nullgruppe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichencode %1 → Gruppe %1 ab Bit %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für jedes Zeichen der Positionszeile kommen 8 Nullen an ihre Stelle zurück: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es bleibt kein Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es bleibt %1 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es bleiben %1 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelesen wird eine 1: Sie führt zu einem Kind, das im Baum fehlt. Das begonnene Codewort %1 wird verworfen, der Weg beginnt wieder an der Wurzel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelesen wird eine 0: Sie führt zu einem Kind, das im Baum fehlt. Das begonnene Codewort %1 wird verworfen, der Weg beginnt wieder an der Wurzel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelesen wird eine 1: weiter nach rechts zum Knoten %1. Bisher gelesen: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelesen wird eine 0: weiter nach links zum Knoten %1. Bisher gelesen: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelesen wird eine 1: nach rechts zum Blatt %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gelesen wird eine 0: nach links zum Blatt %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gepackte Zeile ist leer: Sie hat keine Füllziffer und ergibt eine leere Zeile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt keinen Codebaum: Die Zeile bleibt leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wurzel ist ein Blatt: Ihr Codewort ist leer, es wird kein Bit gelesen. Die Zeile bleibt leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt keine Bits: Die decodierte Zeile ist leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Bits sind gelesen. Die decodierte Zeile hat %1 Zeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das letzte Zeichen der gepackten Zeile ist die Füllziffer 0: Beim Packen wurde keine Null angehängt. Die Füllziffer wird abgetrennt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das letzte Zeichen der gepackten Zeile ist die Füllziffer %1: Beim Packen wurde %1 Null angehängt. Die Füllziffer wird abgetrennt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das letzte Zeichen der gepackten Zeile ist die Füllziffer %1: Beim Packen wurden %1 Nullen angehängt. Die Füllziffer wird abgetrennt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor der Füllziffer steht kein Zeichen: Es gibt keine Bits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das %1 Zeichen der gepackten Zeile wird wieder zu 8 Bit: seinem Zeichencode als Dualzahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes der %1 Zeichen der gepackten Zeile wird wieder zu 8 Bit: seinem Zeichencode als Dualzahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bitfolge hat weniger Bits, als die Füllziffer angibt: Es wird nichts entfernt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Füllziffer ist 0: Es gibt keine Füllbits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das letzte Bit ist ein Füllbit und fällt weg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die letzten %1 Bit sind Füllbits und fallen weg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Blatt hat kein Zeichen: Das Codewort wird verworfen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Blatt: Das Codewort %1 steht für „%2“. Das Zeichen „%2“ kommt in die Ausgabe, und der Weg beginnt wieder an der Wurzel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bits enden mitten in einem Codewort: Die letzten Bits %1 werden verworfen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das letzte Zeichen der gepackten Zeile ist keine Ziffer. Das Decodieren bricht ab: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Fehlerbericht</name>
    <message>
        <source>Der Arbeitsspeicher reicht nicht. Der Befehl wurde abgebrochen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interner Fehler des Programms. Der Befehl wurde abgebrochen. (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormArbeitsblatt</name>
    <message>
        <source>Arbeitsblatt erstellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabenarten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leer: neue Aufgaben ziehen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabencodes, durch Kommas getrennt: genau diese Aufgaben, in dieser Reihenfolge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>im Anhang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>als eigene Datei daneben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Als eigene Datei: NAME-loesungen.pdf neben dem Blatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fassungen mit denselben Arten und Stufen, aber anderen Aufgaben: Gruppe A, Gruppe B …, jede mit eigenen Lösungen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zufällige Aufgaben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eigene Häufigkeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus meinem Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eigene Daten geben je Aufgabenart eine Aufgabe; das Blatt nennt die Daten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Häufigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl der Aufgaben:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stufe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gleichstände:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabencodes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösungen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daten:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblatt erstellen …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drucken …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für Moodle exportieren …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte mindestens eine Aufgabenart wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF-Dokument (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> und </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gedruckt: 1 Seite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gedruckt: %1 Seiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moodle-XML (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abgebrochen; es wurde keine Datei geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblatt wird erstellt …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seiten: %1 von %2 Abschnitten gesetzt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moodle-Export wird erstellt …</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormCodebaum</name>
    <message>
        <source>Kein Codebaum vorhanden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Codebaum mit %n Blättern. Codewörter:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n-mal</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>; und %n weitere</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Codebaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergrößern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkleinern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vergrößern (Strg + Mausrad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verkleinern (Strg + Mausrad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den ganzen Baum ins Fenster einpassen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Baum als PNG-, SVG- oder PDF-Datei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein Codebaum vorhanden: Bitte zuerst einen Text codieren oder eine Codedatei laden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klicken zeigt das Codewort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Klick auf ein Blatt zeigt den Weg von der Wurzel und das Codewort des Zeichens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codebaum aus einer Codedatei: Sie speichert keine Häufigkeiten. Ein Klick auf ein Blatt zeigt sein Codewort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen „%1“ (Zeichencode %2): Codewort %3 (%4 Bit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(leer)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormCodetabelle</name>
    <message>
        <source>Codetabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes Zeichen, das vorkam, mit seiner Häufigkeit und seinem Codewort.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormSchritte</name>
    <message>
        <source>Schritt für Schritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufbau</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decodieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paar zu %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormUeben</name>
    <message>
        <source>Das Zeichen „%1“ im Eingabefeld kommt im Zeichensatz Windows-1252 nicht vor: Aus diesem Text lässt sich keine Aufgabe stellen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Üben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Antwort prüfen (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die ganze Lösung dieser Aufgabe zeigen (Alt+L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arbeitsblatt …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Arbeitsblatt mit Lösungen als PDF erstellen oder drucken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rückmeldung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knoten %1 gewählt: jetzt den zweiten anklicken.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auswahl aufgehoben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die letzte Verbindung ist zurückgenommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Baum der Lösung steht im Bild oben.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormVergleich</name>
    <message>
        <source>Verfahren vergleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je Verfahren die Bits des ganzen Textes, die Bits je Zeichen, die Effizienz und die Bits für den Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balkendiagramm der Bits gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codewörter des gewählten Verfahrens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanonischer Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arithmetische Codierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einzelheiten zum gewählten Verfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Klick auf eine Zeile zeigt unten ihre Codewörter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bits gesamt jedes Verfahrens; die gestrichelte Linie steht bei der Entropie, der Grenze. Ein Klick wählt die Zeile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes Zeichen mit seinem Codewort im gewählten Verfahren, das häufigste zuerst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code&amp;wörter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kanonischer Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;rithmetische Codierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichencode %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Hilfe</name>
    <message>
        <source>Die Hilfedatei %1 ist nicht vorhanden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitwerk zeigt stattdessen die eingebaute Hilfe.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Moodle</name>
    <message>
        <source>Bauen Sie den Huffman-Baum für diese Häufigkeiten: Verbinden Sie immer zwei Knoten mit den kleinsten Häufigkeiten, bis nur noch einer übrig ist. Geben Sie die Summe jeder Verbindung in ihrer Reihenfolge an. Bei gleichen Häufigkeiten ist jede Wahl richtig; die Summen sind bei jeder dieselben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Zeichen zusammen brauchen mit diesem Code so viele Bit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. Verbindung:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für diese Häufigkeiten gibt es oft mehrere Huffman-Codes. Eines haben alle gemeinsam: Wie viele Bit brauchen alle Zeichen zusammen mit einem Huffman-Code?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für diese Häufigkeiten gibt es viele optimale präfixfreie Codes. Eines haben alle gemeinsam: Wie viele Bit brauchen alle Zeichen zusammen mit einem optimalen präfixfreien Code?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codieren Sie den Text mit der Codetabelle. Schreiben Sie die Bits ohne Leerzeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesen Sie am Baum das Codewort jedes Zeichens ab: nach links 0, nach rechts 1. Schreiben Sie die Bits ohne Leerzeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreiben Sie die Bits ohne Leerzeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ein Leerzeichen im Text dürfen Sie als Leerzeichen oder als ␣ schreiben, am Anfang und am Ende des Textes als ␣.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schreiben Sie die Effizienz ohne Prozentzeichen und die Bits als ganze Zahlen. Moodle prüft jedes Feld für sich: Effizienz, Redundanz und die Bits mit dem Huffman-Code zählen aus den gerundeten wie aus den ungerundeten Werten von L und H, gleich, was Sie bei L und H eintragen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ist dieser Code präfixfrei? Wählen Sie die richtige Antwort; bei „Nein“ muss auch das genannte Paar stimmen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppe %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummern der Nullgruppen, durch Leerzeichen getrennt, oder „keine“:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codewort von %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probetext, %1. Zeichen %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huffman-Baum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach --moodle fehlt der Name der XML-Datei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--moodle und --arbeitsblatt lassen sich nicht zusammen angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--loesungen gilt nur für Arbeitsblätter: Im Moodle-Test zeigt jede Frage ihre Lösung nach dem Beantworten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --moodle DATEI.xml        schreibt die Aufgaben als Moodle-Test (Moodle-XML), ohne Fenster; dieselben Optionen wie --arbeitsblatt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Packen</name>
    <message>
        <source>Die Bitfolge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-Bit-Gruppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppe %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gepackte Zeile und Positionszeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppe %1: %2 (binär) = %3 (dezimal) = %4 (hexadezimal).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In die gepackte Zeile kommt das Zeichen mit dem Zeichencode %1: „%2“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ist eine Nullgruppe (Wert 0). Das Zeichen mit dem Zeichencode 0 darf in keiner Zeile stehen. Deshalb kommt die Gruppe nicht in die gepackte Zeile; stattdessen wird die Gruppennummer %1 als Zeichen mit dem Zeichencode %1 („%2“) in die Positionszeile geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das ist eine Nullgruppe mit der Nummer %1. Die Positionszeile fasst nur die Nummern 1 bis 255, deshalb kann die Zeile nicht gepackt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeile ist leer. Sie ergibt keine Bits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes Zeichen der Zeile wird durch sein Codewort ersetzt. Das %1 Zeichen ergibt %2 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes Zeichen der Zeile wird durch sein Codewort ersetzt. Die %1 Zeichen ergeben %2 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bitfolge wird in 8-Bit-Gruppen geteilt. %1 ist durch 8 teilbar: Es werden keine Füllbits angehängt (Füllziffer 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bitfolge wird in 8-Bit-Gruppen geteilt. Damit die letzte Gruppe voll wird, wird %1 Null angehängt: das Füllbit. Seine Anzahl %1 kommt als Füllziffer ans Ende der gepackten Zeile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bitfolge wird in 8-Bit-Gruppen geteilt. Damit die letzte Gruppe voll wird, werden %1 Nullen angehängt: die Füllbits. Ihre Anzahl %1 kommt als Füllziffer ans Ende der gepackten Zeile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Zeile hat eine Nullgruppe hinter Gruppe 255 und kann nicht gepackt werden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gepackte Zeile besteht nur aus der Füllziffer %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gepackte Zeile besteht aus %1 Zeichen (eines für die Gruppe, die nicht 0 ist) und der Füllziffer %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die gepackte Zeile besteht aus %1 Zeichen (eines für jede Gruppe, die nicht 0 ist) und der Füllziffer %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Positionszeile bleibt leer, weil es keine Nullgruppe gibt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Positionszeile enthält die Nummer der Nullgruppe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Positionszeile enthält die Nummern der %1 Nullgruppen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8-Bit-Gruppen (Füllbits rot)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nummer %1 → Zeichen mit dem Zeichencode %1: „%2“</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schritte</name>
    <message>
        <source>„%1“ (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ (Zeichencode %2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitwerk-Team, Lehrmittelgruppe – ein Lehrprogramm zur Huffman-Codierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lizenz: GNU GPL, Version 3 oder später</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Garantie auf Fehlerfreiheit Benutzung auf eigenes Risiko</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild von Bitwerk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet die Webseite im Browser.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Öffnet eine neue E-Mail an diese Adresse.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAntwortseiteAuswahl</name>
    <message>
        <source>Ele&amp;mente der Lösung (das falsche wählen):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAntwortseiteBits</name>
    <message>
        <source>&amp;Bitfolge:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAntwortseiteCodewoerter</name>
    <message>
        <source>Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codewort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code&amp;wörter (Zelle wählen und tippen, Enter übernimmt):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAntwortseitePacken</name>
    <message>
        <source>durch Leerzeichen getrennt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>durch Leerzeichen getrennt; leer, wenn es keine gibt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gr&amp;uppen (Dezimalzahlen):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Füllziffer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nullgruppen (Pos&amp;itionen):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAntwortseitePraefix</name>
    <message>
        <source>&amp;Ja, präfixfrei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;ein, nicht präfixfrei</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nur bei „Nein“: „a b“, „0 01“ oder eine Bitfolge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zwei Zeichen („a b“), zwei Codewörter („0 01“) oder eine Bitfolge mit zwei Lesarten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Be&amp;leg:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAntwortseiteText</name>
    <message>
        <source>&amp;Text:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAntwortseiteVerbinden</name>
    <message>
        <source>Zwei Nummern aus der Liste, z. B. „1 2“ oder „1,2“, und Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbinden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die beiden Knoten verbinden (Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die letzte Verbindung zurücknehmen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verbinden (zwei Nummern, oder zwei Wurzeln anklicken):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAntwortseiteVergleich</name>
    <message>
        <source>alle Zeichen zusammen, in Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits mit Shannon-&amp;Fano:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits mit H&amp;uffman:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kürzer:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAnzeigeMemo</name>
    <message>
        <source>Alles &amp;markieren</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAufgabenAnsicht</name>
    <message>
        <source>Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Häufigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codewort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baum der Lösung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baum des Programms: %1 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihr Baum: %1 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild der Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAufgabenWahl</name>
    <message>
        <source>„Baumform eindeutig“: Gleiche Häufigkeiten können vorkommen, aber jeder Huffman-Baum hat dieselbe Form. „mit Gleichständen“: Bei einer Verbindung sind mehrere Wahlen möglich, die verschiedene Bäume ergeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neue Aufgabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine neue Aufgabe dieser Art und Stufe ziehen (Alt+N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alt+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Code aus sechs Zeichen bringt genau diese Aufgabe zurück: eintippen und Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Aufgabe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stufe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Gleichstand:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quelle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aufgabe aus Ihrem Text: der Code allein bringt sie nicht zurück, nur mit demselben Text im Eingabefeld des Hauptfensters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAuswahlZentrale</name>
    <message>
        <source>Kein Zeichen gewählt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen „%1“, kein Codewort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen „%1“, Codewort %2, %3-mal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBalkendiagramm</name>
    <message>
        <source>Bits gesamt</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBilanzLeiste</name>
    <message>
        <source>Name für die Bilanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilanz speichern …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle gezählten Aufgaben mit Name, Zeit und Code als CSV-Datei speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bilanz zurücksetzen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilanz aller Aufgabenarten löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV-Datei (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bilanz aller Aufgabenarten löschen? Gespeicherte CSV-Dateien bleiben, wie sie sind.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDesktop</name>
    <message>
        <source>Informationen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frage</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Das Nullzeichen „%1“ (Unicode U+%2) kann nicht codiert werden: Eine Textzeile dieses Programms darf kein Zeichen mit dem Zeichencode 0 enthalten. (Aus demselben Grund kommen Nullgruppen in die Positionszeile.) Entfernen Sie das Zeichen und codieren Sie erneut. Es wurde nichts codiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Zeichen „%1“ (Unicode U+%2) kommt im Zeichensatz Windows-1252 nicht vor und kann nicht codiert werden. Entfernen oder ersetzen Sie es. Es wurde nichts codiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huffman-Algorithmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Häufigkeits&amp;tabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Codebaum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;detabelle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Verfahren vergleichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schritte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Üb&amp;en</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;rbeitsblatt …</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Häufigkei&amp;ten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;des</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Vergleich</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;rbeitsblatt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabe löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codierung löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decodieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decodierung löschen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Laden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texteingabe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binäre Codierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII-Codierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decodierter Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Komprimierungsgrad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1 des ASCII-Codes endet nicht mit einer Füllziffer 0 bis 9; die Decodierung ist leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1 des ASCII-Codes endet nicht mit einer Füllziffer 0 bis 9; die Decodierung zeigt die Textzeilen davor (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ wurde nicht geladen; der bisherige Codebaum bleibt, die Codefelder sind leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist unvollständig oder beschädigt; der bisherige Codebaum bleibt, die Codefelder sind leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist beschädigt; es wurde weder ein Codebaum noch eine Zeile gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist unvollständig oder beschädigt; der Codebaum der Datei wird angezeigt, aber keine ihrer Zeilen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist unvollständig oder beschädigt; der Codebaum der Datei und die bis dahin gelesenen Zeilen (%2) werden angezeigt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Text, der codiert wird. Tab tippt einen Tabulator, Strg+Tab geht zum nächsten Feld, Strg+Eingabe codiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Bitfolge jeder Eingabezeile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Je Eingabezeile zwei Zeilen: die gepackten Bytes als Zeichen mit der Zahl der Füllbits, dann die Stellen der Nullbytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Text, den „Decodieren“ aus der ASCII-Codierung zurückgewinnt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Komprimierungsgrad der letzten Codierung in Prozent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menü</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Text codieren (Strg+Eingabe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die ASCII-Codierung decodieren (Strg+Umschalt+Eingabe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Codierung in einer Codedatei speichern (Strg+S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eine Codedatei laden (Strg+O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Texteingabe löschen (Strg+Umschalt+E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die binäre und die ASCII-Codierung löschen (Strg+Umschalt+K)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den decodierten Text löschen (Strg+Umschalt+D)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Je Zeichen seine Häufigkeit und sein Code; die Pfeiltasten gehen von Zelle zu Zelle, Tab zum nächsten Feld.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>THilfefenster</name>
    <message>
        <source>Bitwerk-Hilfe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilfeseite</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSchrittSeite</name>
    <message>
        <source>Zum ersten Schritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einen Schritt zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einen Schritt vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zum letzten Schritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Schritte nacheinander zeigen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritte je Sekunde beim Abspielen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erster Schritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt zurück</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schritt vor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letzter Schritt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Algorithmus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die aktuelle Zeile ist markiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erklärung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packen der Zeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits des Zeilenpaars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eingabezeile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gepacktes Zeilenpaar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bild des Schritts</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSkalierung</name>
    <message>
        <source>&amp;Ansicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Größer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kleiner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normalgröße</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach --skalierung fehlt die Angabe in Prozent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Skalierung „%1“ gibt es nicht. Möglich sind 100, 125, 150, 200, 250 und 300 Prozent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --skalierung PROZENT      zeigt alle Fenster in dieser Größe: 100, 125, 150, 200, 250 oder 300 Prozent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ueben</name>
    <message>
        <source>Baum bauen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codewörter ablesen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codetabelle angeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decodieren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kennzahlen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Präfixfrei?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fehler finden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kanonischer Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shannon-Fano und Huffman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>leicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mittel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>schwer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baumform eindeutig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit Gleichständen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zufällige Häufigkeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wort oder Satz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus meinem Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aus eigenen Häufigkeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mittlere Codewortlänge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entropie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effizienz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redundanz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits mit dem Huffman-Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits bei fester Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shannon-Fano ist kürzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huffman ist kürzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gleich lang</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bauen Sie den Huffman-Baum: Verbinden Sie immer zwei Knoten mit den kleinsten Häufigkeiten, bis nur noch einer übrig ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lesen Sie am Baum das Codewort jedes Zeichens ab: nach links 0, nach rechts 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie für diese Häufigkeiten einen Huffman-Code an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie für diese Häufigkeiten einen optimalen präfixfreien Code an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codieren Sie den Text mit der Codetabelle. Leerzeichen zwischen den Bits sind erlaubt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decodieren Sie die Bitfolge mit dem Baum. Am Ende kann ein Rest stehen, der kein vollständiges Codewort ist; er ergibt kein Zeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Berechnen Sie die mittlere Codewortlänge L, die Entropie H und die Redundanz, gerundet auf %1 Nachkommastellen, die Effizienz in Prozent auf 1 Nachkommastelle, die Bits mit dem Huffman-Code und die Bits bei fester Länge. Effizienz und Redundanz dürfen Sie aus Ihren gerundeten Werten von L und H berechnen oder aus den ungerundeten; beides zählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ist dieser Code präfixfrei? Wenn nicht, geben Sie zwei Zeichen an, bei denen ein Codewort Anfang (Präfix) des anderen ist, oder eine Bitfolge mit zwei Lesarten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In dieser Lösung steckt genau ein Fehler. Wählen Sie das falsche Element aus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Packen Sie die Bitfolge: die Werte der Gruppen zu 8 Bit (mit Füllbits) als Dezimalzahlen, die Füllziffer und die Nummern der Nullgruppen. Die Füllziffer zählt die Nullen, die an die letzte Gruppe angehängt werden, bis sie 8 Bit hat: Aus 101 wird 10100000, Füllziffer 5. Eine Nullgruppe besteht nur aus Nullen (Wert 0); ihre Nummer, ab 1 gezählt, wird eigens angegeben, weil das Zeichen 0 nicht in einer gepackten Zeile stehen darf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geben Sie den kanonischen Code zu diesen Codewortlängen an, wie DEFLATE ihn bildet: Zählen Sie, wie viele Codewörter jede Länge hat, bestimmen Sie das erste Codewort jeder Länge, und vergeben Sie die Codewörter einer Länge der Reihe nach an ihre Zeichen in der Reihenfolge der Zeichencodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wie viele Bits brauchen alle Zeichen zusammen mit dem Code von Shannon-Fano, wie viele mit dem Huffman-Code, und welcher ist kürzer? Shannon-Fano: Ordnen Sie die Zeichen nach Häufigkeit absteigend, gleich häufige nach dem Zeichencode; teilen Sie die Liste an der ersten Stelle, an der sich die Summen der beiden Teile am wenigsten unterscheiden; der obere Teil bekommt 0, der untere 1; teilen Sie jeden Teil ebenso weiter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (eigener Text)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitfolge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gezählt aus:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verbindung %1: %2 + %3 = %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codewort %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probetext, %1. Zeichen (%2): %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> und </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nichts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist nicht minimal – %2 ist kleiner.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist nicht minimal. Die zwei kleinsten sind %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ist Anfang von %2 (%3 und %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: %1 + %2 = %3. Der neue Knoten steht auf Platz %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Bei diesem Gleichstand war das eine von mehreren gleichwertigen Wahlen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: Der Baum ist fertig. Mit seinem Code brauchen alle Zeichen zusammen %1 Bit, weniger geht nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Es ist derselbe Baum, den das Programm baut.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Bei einem Gleichstand haben Sie anders gewählt als das Programm. Mit dem Code seines Baums sind es ebenso %1 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Einen Knoten %1 gibt es nicht – die Liste hat die Plätze 1 bis %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knoten %1 lässt sich nicht mit sich selbst verbinden – bitte zwei verschiedene Knoten wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ sind nicht zwei Nummern – bitte zum Beispiel „1 2“ eingeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch nicht fertig: In der Liste steht noch %1 Knoten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch nicht fertig: In der Liste stehen noch %1 Knoten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Baum ist schon fertig – es gibt nichts mehr zu verbinden.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: Alle Codewörter stimmen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: Der Code ist präfixfrei, vollständig und optimal (%1 Bit) und kann aus dem Huffman-Verfahren stammen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: Der Code ist präfixfrei, vollständig und optimal (%1 Bit).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hat kein Codewort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Codewort von %1 enthält „%2“ an Stelle %3 – erlaubt sind nur 0 und 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Codewort von %1 ist %2, nicht %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 0 und 1 sind vertauscht: Nach links geht es mit 0, nach rechts mit 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ein Codewort wird von der Wurzel zum Blatt gelesen, nicht vom Blatt zur Wurzel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Entweder sind 0 und 1 vertauscht, oder das Codewort ist vom Blatt zur Wurzel gelesen: Es geht von der Wurzel zum Blatt, nach links mit 0, nach rechts mit 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Der Weg endet erst am Blatt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Der Weg ist am Blatt schon zu Ende.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 und %2 haben dasselbe Codewort %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht präfixfrei: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht vollständig: Der Zweig %1 gehört zu keinem Codewort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Die Kraft-Summe ist %1/%2 statt 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht optimal: %1 Bit statt %2 (Minimum).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 ist häufiger als %2, hat aber ein längeres Codewort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Code ist optimal, aber nicht aus dem Huffman-Verfahren: Dort werden immer zwei Knoten der kleinsten Gewichte verbunden, hier %1 und %2. In diesem Code sind keine zwei solchen Knoten Geschwister.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen %1 (%2): erwartet %3, getippt %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: %1 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch keine Bits eingegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen %1 der Eingabe ist „%2“ – erlaubt sind nur 0 und 1; Leerzeichen werden übergangen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Nullen und Einsen sind vertauscht: Nach links geht es mit 0, nach rechts mit 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Es fehlt ein Bit – die Eingabe hat %1 statt %2 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ein Bit ist zu viel – die Eingabe hat %1 statt %2 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu kurz: Die Eingabe hat %1 statt %2 Bit; ab Zeichen %3 (%4) fehlt der Rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu lang: Die Eingabe hat %1 statt %2 Bit; hinter dem letzten Zeichen kommen noch Bits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Rest %1 ist kein vollständiges Codewort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: Alle Bits sind gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> und ergibt kein Zeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Noch kein Text eingegeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen %1: Die Bits %2 ab Bit %3 ergeben %4, nicht „%5“.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es fehlen Zeichen: Nach %1 Zeichen sind noch %2 Bit übrig.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zu viele Zeichen: Nach %1 Zeichen sind alle Bits gelesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> – er ergibt kein Zeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 folgt richtig aus Ihrem %2 = %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 folgen richtig aus Ihrem %2 = %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: Alle Kennzahlen stimmen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Hier fehlt noch ein Wert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine Zahl.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 ist %3 oder %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 ist %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 kann nicht sein – der Wert ist nie negativ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 ist größer als die mittlere Codewortlänge %3. Das kann nicht sein: Kein Code ist im Mittel kürzer als die Entropie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 kann nicht sein – bei %3 verschiedenen Zeichen ist sie höchstens log₂ %3 = %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 kann nicht sein – jedes Codewort hat mindestens 1 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 kann nicht sein – sie ist höchstens 100 %.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 kann nicht sein – beim Huffman-Code ist sie immer kleiner als 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 kann nicht sein – jedes der %3 Zeichen braucht mindestens 1 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 stimmt nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: Der Code ist präfixfrei – kein Codewort ist Anfang eines anderen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: %1 lässt sich zweifach lesen: als %2 und als %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte „ja“ oder „nein“ wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Code ist präfixfrei – kein Codewort ist Anfang eines anderen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Code ist nicht präfixfrei: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für „nein“ fehlt ein Beispiel: zwei Zeichen, bei denen ein Codewort Anfang (Präfix) des anderen ist, oder eine Bitfolge mit zwei Lesarten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist kein Beispiel: Bitte zwei Zeichen des Codes oder eine Bitfolge angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weder ist %1 Anfang von %2 noch umgekehrt (%3 und %4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lässt sich nur auf eine Weise lesen: als %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lässt sich nicht ganz in Codewörter zerlegen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das stimmt. Der Fehler steckt an einer anderen Stelle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte zuerst ein Element der Lösung auswählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Füllziffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nullgruppen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: %1 Gruppe, Füllziffer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: %1 Gruppen, Füllziffer </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Nullgruppen: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Hier fehlt noch die Eingabe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 passt nicht in eine Gruppe zu 8 Bit – die Werte gehen von 0 bis 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es sind %1 Gruppen zu 8 Bit, nicht %2: %3 Bit und %4 Füllbits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gruppe %1 (%2) hat den Wert %3, nicht %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 ergibt sich von rechts gelesen: Das erste Bit hat den Stellenwert 128.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 ist der Wert ohne die Füllbits: Die Nullen kommen hinten an.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Die Füllbits kommen ans Ende der letzten Gruppe, nicht an ihren Anfang.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Füllziffer ist %1, nicht %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> %1 ist die Anzahl der Bits in der letzten Gruppe; die Füllziffer zählt die angehängten Nullen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es gibt keine Nullgruppe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Nullgruppen sind %1, nicht %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Die Gruppen werden ab 1 gezählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ihre Codewörter haben die richtigen Längen und sind präfixfrei – nur nicht kanonisch.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: Das ist der kanonische Code zu diesen Längen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Codewort %1 von %2 hat %3 Bit, gegeben ist die Länge %4. Der kanonische Code behält jede Länge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Nullen und Einsen sind vertauscht: Der kanonische Code beginnt beim kürzesten Codewort mit lauter Nullen und zählt aufwärts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Codewörter der Länge %1 stimmen, aber nicht ihre Reihenfolge: %2 bekommt %3, nicht %4. Innerhalb einer Länge gehen die Codewörter der Reihe nach an die Zeichen in der Reihenfolge der Zeichencodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das erste Codewort der kürzesten Länge %1 (%2) ist %3, nicht %4: Es besteht nur aus Nullen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das erste Codewort der Länge %1 (%2) ist %3, nicht %4: (erstes Codewort der Länge %5 + Anzahl der Codewörter der Länge %5) · 2 = (%6 + %7) · 2 = %8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ihr %1 ist %2 + %3, ohne das Verdoppeln.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Ihr %1 ist %2 · 2: Die Anzahl der Codewörter der Länge %3 fehlt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auf %1 (%2) folgt in derselben Länge %3, nicht %4 (%5): Die Codewörter einer Länge zählen um 1 weiter.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits mit Shannon-Fano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits mit Huffman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kürzer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beide Codes brauchen %1 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shannon-Fano braucht %1 Bit, Huffman %2 Bit – %3 Bit weniger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitte noch wählen, welcher Code kürzer ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: „%2“ ist keine ganze Zahl von Bits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die beiden Summen sind vertauscht: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Das ist die Bitzahl des Huffman-Codes. Shannon-Fano teilt die geordnete Liste von oben und kommt hier auf mehr.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Das ist die Bitzahl des Codes von Shannon-Fano. Der Huffman-Code verbindet immer die zwei kleinsten Gewichte und kommt hier auf weniger.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Das ist die Bitzahl von Shannons Code mit den Längen ⌈log₂(N/h)⌉, nicht die von Fanos Teilung.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Das ist die Bitzahl eines Codes fester Länge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Das ist die Bitzahl bei 8 Bit je Zeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Das ist die Summe der Codewortlängen, ohne Gewichtung mit den Häufigkeiten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shannon-Fano ist nie kürzer: Der Huffman-Code ist optimal. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hier sind beide gleich lang. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nicht gleich lang: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist kein Aufgabencode: Ein Aufgabencode hat 6 Zeichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist kein Aufgabencode: Er besteht aus den Buchstaben A bis Z ohne I und O und den Ziffern 2 bis 9.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Den Aufgabencode „%1“ gibt es nicht. Vielleicht hat sich ein Tippfehler eingeschlichen?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Aufgabencode „%1“ gehört zu einer Aufgabe aus einem eigenen Text. Der Code allein kann sie nicht zurückholen; dazu muss derselbe Text in der Texteingabe stehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Aufgabencode „%1“ gehört zu einer Aufgabe aus einem eigenen Text, aber nicht zu dem Text in der Texteingabe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ihr Text hat %1 verschiedene Zeichen. Eine Aufgabe zeigt höchstens 26, damit jeder Knoten lesbar bleibt und sich anklicken lässt. Bitte einen Text mit weniger verschiedenen Zeichen wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Für eine Aufgabe aus dem eigenen Text müssen darin mindestens zwei verschiedene Zeichen vorkommen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Aufgabencode „%1“ gehört zu einer Aufgabe aus eigenen Häufigkeiten. Der Code allein kann sie nicht zurückholen; das Arbeitsblatt, auf dem sie steht, nennt die Häufigkeiten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Aufgabencode „%1“ gehört zu einer Aufgabe aus eigenen Häufigkeiten, aber nicht zu diesen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Häufigkeiten nennen %1 verschiedene Zeichen. Eine Aufgabe zeigt höchstens 26.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Wortliste hat für „%1“ kein Wort ohne Gleichstand. Bitte „mit Gleichständen“ oder zufällige Häufigkeiten wählen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Richtig: %1 von %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit ln statt log₂ gerechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit log₁₀ statt log₂ gerechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit den absoluten Häufigkeiten statt den relativen gerechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne die Division durch die Anzahl der Zeichen gerechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit 8 Bit je Zeichen statt ⌈log₂ n⌉ gerechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mit log₂ n gerechnet, ohne aufzurunden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>abgeschnitten statt gerundet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ohne das Minuszeichen vor der Summe gerechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>der einfache Mittelwert der Codewortlängen, ohne Gewichtung mit den Häufigkeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>als Anteil statt in Prozent angegeben</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>als L ÷ H statt H ÷ L gerechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>als H − L statt L − H gerechnet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Bitzahl eines Codes fester Länge, nicht die des Huffman-Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Bitzahl bei 8 Bit je Zeichen, nicht die des Huffman-Codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>die Summe der Codewortlängen, ohne Gewichtung mit den Häufigkeiten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Verbindung %1 steht %2 + %3 = %4, richtig ist %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Verbindung %1 gilt: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Der Baum gibt %1 das Codewort %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beim %1. Zeichen des Probetexts (%2) fehlt ein Bit: %3 statt %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 stimmt nicht, richtig ist %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 ist %3, richtig ist %4.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Vergleich</name>
    <message>
        <source>8 Bit je Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feste Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shannon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shannon-Fano</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huffman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huffman, kanonisch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huffman, höchstens %1 Bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>arithmetische Codierung</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entropie (Grenze)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jedes Zeichen mit seinen 8 Bit im Zeichensatz Windows-1252, wie es in der Datei steht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alle Codewörter gleich lang: ⌈log₂ n⌉ Bit unterscheiden die n Zeichen, die vorkommen. Jedes Zeichen bekommt seine Nummer unter ihnen, nach Zeichencode gezählt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shannons Code (1948): Die Zeichen nach Häufigkeit geordnet, das häufigste zuerst; ein Zeichen mit dem Anteil p bekommt ⌈−log₂ p⌉ Bit, und zwar die ersten Nachkommastellen der Summe der Anteile vor ihm, als Dualbruch geschrieben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fanos Teilung: Die Zeichen nach Häufigkeit geordnet (gleich häufige nach Zeichencode), die Liste an der ersten Stelle geteilt, an der oberer und unterer Teil am wenigsten voneinander abweichen; der obere Teil bekommt 0, der untere 1, und jeder Teil wird wieder geteilt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitwerks eigener Codebaum: die beiden seltensten Knoten werden verbunden, bis einer übrig ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dieselben Längen wie Huffman, die Codewörter aber nach der Regel von DEFLATE (RFC 1951): Gespeichert werden nur die Längen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der beste Code, dessen Codewörter höchstens L Bit lang sind (Package-Merge), mit kanonischen Codewörtern. DEFLATE begrenzt auf 15 Bit, JPEG auf 16.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der ganze Text wird eine Zahl: Jedes Zeichen verkleinert ein Intervall auf seinen Anteil. Gezählt sind die Bits, die Bitwerks Codierer wirklich schreibt; ein Zeichen kostet hier auch Bruchteile eines Bits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N · H: So viele Bit braucht im Mittel jeder Code, der die Zeichen mit diesen Häufigkeiten unabhängig voneinander codiert, mindestens.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verfahren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits gesamt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit je Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effizienz H ÷ L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits für den Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Verfahren. Zeigt die Maus auf seinen Namen, sagt ein Hinweis, wie es codiert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So viele Bit ergibt der ganze Text, ohne Zeilenwechsel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L: die Bits gesamt geteilt durch die Zahl der Zeichen N.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Entropie H geteilt durch L, in Prozent: 100 % erreicht nur die Grenze selbst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>So viele Bit braucht der Empfänger, um den Code zu kennen. Zeigt die Maus auf eine Zelle, sagt ein Hinweis, was gezählt ist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nichts: Der Zeichensatz selbst ist der Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256 Bit, eines je Zeichen des Zeichensatzes: ob es vorkommt. Die Codewörter sind die Nummern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Häufigkeiten, aus denen der Empfänger den Code selbst berechnet: 8 Bit für die Zahl der Zeichen, 6 Bit für die Breite b der größten Häufigkeit, dann je Zeichen 8 Bit Zeichencode und b Bit Häufigkeit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Baum, wie ihn die .hfm-Datei speichert: 16 Bit Knotenzahl und 8 Bit je Knoten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nur die Codewortlängen, wie DEFLATE sie speichert: mit 16, 17 und 18 für Wiederholungen und einem eigenen Code für diese Symbole (Schritte unter „Kanonischer Code“).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Entropie ist eine Grenze, kein Code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Codebaum stammt aus einer Codedatei, und sie enthält keine Häufigkeiten. Gezeigt wird, was aus dem Baum allein folgt: seine Codewörter, der kanonische Code und die Größe des gespeicherten Codes. Die Bits des Textes und die Verfahren, die Häufigkeiten brauchen, sind unbekannt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Baum ist beschädigt: Ein Zeichen steht auf mehreren Blättern. Gezählt wird jedes Zeichen einmal, mit dem Codewort seines letzten Blatts, wie beim Codieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEFLATE speichert Codewortlängen bis 15 Bit; das längste Codewort hat hier %1 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kein kanonischer Code: Das längste Codewort hat %1 Bit, gezeigt werden Codewörter bis 63 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Längste Codewortlänge L:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Grenze L für „Huffman, höchstens L Bit“: von %1 Bit (⌈log₂ n⌉, weniger reicht nicht für alle Zeichen) bis %2 Bit, dem längsten Codewort ohne Grenze.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codewörter: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Häufigkeit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codewort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteil p</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>−log₂ p (Bit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keine Codewörter: Jedes Zeichen ist −log₂ p Bit wert, auch Bruchteile eines Bits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne Häufigkeiten sind diese Codewörter unbekannt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der kanonische Code zu „%1“</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Die Codewortlängen: Nur sie werden gespeichert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Wie viele Codewörter jede Länge hat.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Das erste Codewort jeder Länge:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erstes(l) = (erstes(l − 1) + Anzahl(l − 1)) · 2, mit erstes(0) = 0 und Anzahl(0) = 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Die Codewörter in der Reihenfolge der Zeichencodes: Jede Länge vergibt ihre Codewörter vom ersten an, eines nach dem anderen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>erstes Codewort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gespeichert wie bei DEFLATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Längen der Zeichen 0 bis zum letzten mit Codewort, in Symbolen von 0 bis 18: 0 bis 15 sind Längen, 16 wiederholt die Länge davor 3- bis 6-mal (2 Zusatzbits), 17 schreibt 3 bis 10 Nullen (3 Zusatzbits), 18 schreibt 11 bis 138 Nullen (7 Zusatzbits). Diese Symbole haben wieder einen Huffman-Code mit höchstens 7 Bit, dessen Längen vorn zu je 3 Bit stehen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>steht für</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusatzbits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Länge %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × Länge %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 × Länge 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Code der Symbole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Längen des Symbolcodes, in der Reihenfolge, in der DEFLATE sie zu je 3 Bit speichert, bis zur letzten, die nicht 0 ist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zusammen %1 Bit: %2 Bit für die Zahl der Längen (%3), %4 Bit für die Zahl der Längen des Symbolcodes (%5), %6 Bit für diese Längen und %7 Bit für die Symbole mit ihren Zusatzbits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Baum in der .hfm-Datei braucht %1 Bit (16 Bit Knotenzahl und 8 Bit je Knoten), die Längen wie bei DEFLATE %2 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arithmetische Codierung: das Intervall Zeichen für Zeichen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Das Intervall beginnt als [0; 1). Jedes Zeichen behält davon nur seinen Anteil: so viel, wie das Zeichen vom Text ausmacht, an der Stelle der Zeichen mit kleinerem Code. Die Zahlen stehen als Dualbrüche da. Die Stellen, die alle Zahlen im Intervall gemeinsam haben, stehen fest; die Grenzen zeigen die nächsten Stellen danach. Am Ende schreibt der Codierer die kürzesten Bits, deren Zahlen alle im Intervall liegen. Er rechnet mit ganzen Zahlen, daher weichen die Grenzen in den letzten Stellen vom genauen Anteil ab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anteil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>feste Stellen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>untere Grenze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>obere Grenze (letzte Zahl darin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits bisher (−log₂ Breite)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%3 bis %2/%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geschrieben: %1, also %2 Bit. Die Grenze N · H liegt bei %3 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Der Text hat %1 Zeichen: Das Intervall wird bis 20 Zeichen Schritt für Schritt gezeigt, hier nur die Zahlen. Der Codierer schreibt %2 Bit; die Grenze N · H liegt bei %3 Bit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ohne den Text und seine Häufigkeiten gibt es hier nichts zu codieren.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach --vergleich fehlt der Name der Textdatei.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nach %1 fehlt ein Wert.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option „%1“ gibt es für den Vergleich nicht; möglich ist --max-laenge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>„%1“ ist keine Länge: Nach --max-laenge steht eine ganze Zahl von 1 bis 64.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--max-laenge %1 ist zu klein: Codewörter bis %1 Bit unterscheiden höchstens %2 Zeichen, der Text hat %3 verschiedene.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Datei „%1“ kann nicht gelesen werden: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zeile %1 der Datei enthält das Nullzeichen. Eine Textzeile dieses Programms darf kein Zeichen mit dem Zeichencode 0 enthalten; es wurde nichts verglichen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Es müssen mindestens zwei verschiedene Zeichen im zu codierenden Text vorkommen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --vergleich DATEI         vergleicht die Verfahren auf dem Text der Datei, ohne Fenster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --max-laenge L            die Grenze L für „Huffman, höchstens L Bit“ (sonst 15)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Aufruf: bitwerk [OPTIONEN] [DATEI.hfm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --help                    zeigt diese Übersicht</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option „%1“ steht mehr als einmal da; bitte nur einmal angeben.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Die Option „%1“ gibt es nicht.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitwerk öffnet eine Code-Datei; „%1“ wäre eine zweite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  --sprache de|en           spricht Deutsch oder Englisch; ohne die Option die Sprache des Systems</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
