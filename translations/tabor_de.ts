<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>axesDialog</name>
    <message>
        <source>Axes and Key</source>
        <translation>Achsen und Legende</translation>
    </message>
</context>
<context>
    <name>axesDialogData</name>
    <message>
        <source>&amp;base:</source>
        <translation>&amp;Basis:</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>Kei&amp;ns</translation>
    </message>
    <message>
        <source>&amp;Major</source>
        <translation>&amp;Hauptlinien</translation>
    </message>
    <message>
        <source>Major and mino&amp;r</source>
        <translation>Haupt- &amp;und Nebenlinien</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Show the &amp;key</source>
        <translation>L&amp;egende zeigen</translation>
    </message>
    <message>
        <source>Top right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Top left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Bottom left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Outside on the right</source>
        <translation>Außen rechts</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Unterhalb</translation>
    </message>
    <message>
        <source>Box around i&amp;t</source>
        <translation>&amp;Rahmen darum</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <translation>&amp;Position:</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>&amp;Samples:</source>
        <translation>&amp;Stützstellen:</translation>
    </message>
    <message>
        <source>&amp;Isosamples (3D):</source>
        <translation>Iso-S&amp;tützstellen (3D):</translation>
    </message>
    <message>
        <source>3D surfaces</source>
        <translation>3D-Flächen</translation>
    </message>
    <message>
        <source>&amp;Wireframe</source>
        <translation>&amp;Gitternetz</translation>
    </message>
    <message>
        <source>&amp;Hidden lines</source>
        <translation>&amp;Verdeckte Linien</translation>
    </message>
    <message>
        <source>Colo&amp;ur map (pm3d)</source>
        <translation>&amp;Farbverlauf (pm3d)</translation>
    </message>
    <message>
        <source>Co&amp;lour box</source>
        <translation>Farb&amp;leiste</translation>
    </message>
    <message>
        <source>Line wi&amp;dth:</source>
        <translation>Strich&amp;dicke:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Lo&amp;g scale</source>
        <translation>Logarith&amp;misch</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Ma&amp;jor tick step:</source>
        <translation>Abst&amp;and der Teilstriche:</translation>
    </message>
    <message>
        <source>Minor inter&amp;vals per step:</source>
        <translation>Zw&amp;ischenintervalle je Abstand:</translation>
    </message>
    <message>
        <source>Number &amp;format:</source>
        <translation>&amp;Zahlenformat:</translation>
    </message>
    <message>
        <source>For an X axis of dates and times</source>
        <translation>Für eine X-Achse aus Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>%1°</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>D&amp;ate format:</source>
        <translation>Datumsformat der &amp;X-Achse:</translation>
    </message>
    <message>
        <source>Rotate tick labels b&amp;y:</source>
        <translation>Beschriftungs&amp;winkel:</translation>
    </message>
    <message>
        <source>Range st&amp;art:</source>
        <translation>Kleinster &amp;Wert:</translation>
    </message>
    <message>
        <source>Range end (ma&amp;x):</source>
        <translation>Größter Wert (ma&amp;x):</translation>
    </message>
    <message>
        <source>&amp;Y2 label:</source>
        <translation>&amp;Y2-Beschriftung:</translation>
    </message>
    <message>
        <source>Shown once a curve uses Y2 (Options, Curves).</source>
        <translation>Erscheint, sobald eine Kurve Y2 nutzt (Optionen, Kurven).</translation>
    </message>
</context>
<context>
    <name>busyIndicator</name>
    <message>
        <source>gnuplot is working…</source>
        <translation>gnuplot arbeitet …</translation>
    </message>
</context>
<context>
    <name>convertedCopies</name>
    <message>
        <source>The cache folder %1 cannot be made (%2).</source>
        <translation>Der Cache-Ordner %1 kann nicht angelegt werden (%2).</translation>
    </message>
    <message>
        <source>Tabor writes no converted copies there: the files that need one are plotted as they are.</source>
        <translation>Tabor schreibt dort keine umgewandelten Kopien: Dateien, die eine bräuchten, werden so gezeichnet, wie sie sind.</translation>
    </message>
    <message>
        <source>The cache folder %1 cannot be read (%2).</source>
        <translation>Der Cache-Ordner %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>The cache folder %1 is a symbolic link.</source>
        <translation>Der Cache-Ordner %1 ist ein symbolischer Link.</translation>
    </message>
    <message>
        <source>The cache folder %1 is not a folder.</source>
        <translation>Der Cache-Ordner %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>The cache folder %1 belongs to another user.</source>
        <translation>Der Cache-Ordner %1 gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>Others may write to the cache folder %1.</source>
        <translation>Andere dürfen in den Cache-Ordner %1 schreiben.</translation>
    </message>
    <message>
        <source>The cache folder %1 cannot be made private (%2).</source>
        <translation>Der Cache-Ordner %1 kann nicht privat gemacht werden (%2).</translation>
    </message>
    <message>
        <source>No record of this Tabor&apos;s copies can be written in %1 (%2).</source>
        <translation>In %1 kann kein Verzeichnis der Kopien dieses Tabor geschrieben werden (%2).</translation>
    </message>
    <message>
        <source>The converted copies in %1 take %2, %3 of them this Tabor&apos;s; each Tabor removes its own copies when it ends.</source>
        <translation>Die umgewandelten Kopien in %1 belegen %2, davon %3 von diesem Tabor; jeder Tabor entfernt seine eigenen Kopien, wenn er endet.</translation>
    </message>
</context>
<context>
    <name>curvesDialog</name>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>gnuplot&apos;s sequence</source>
        <translation>Folge von gnuplot</translation>
    </message>
    <message>
        <source>the sequence of %1</source>
        <translation>Folge von %1</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>Add a Data File</source>
        <translation>Datendatei hinzufügen</translation>
    </message>
    <message>
        <source>Curve Colour</source>
        <translation>Farbe der Kurve</translation>
    </message>
    <message>
        <source>Columns: %1</source>
        <translation>Spalten: %1</translation>
    </message>
    <message>
        <source>Columns as the Data File dialog chose them: %1</source>
        <translation>Spalten, wie der Dialog Datendatei sie wählte: %1</translation>
    </message>
    <message>
        <source>%1: %2 (the form&apos;s file)</source>
        <translation>%1: %2 (Datei des Formulars)</translation>
    </message>
    <message>
        <source>%1 (the form&apos;s file)</source>
        <translation>%1 (Datei des Formulars)</translation>
    </message>
    <message>
        <source>%1 (the form&apos;s function)</source>
        <translation>%1 (Funktion des Formulars)</translation>
    </message>
    <message>
        <source> – “%1”</source>
        <translation> – „%1“</translation>
    </message>
    <message>
        <source> [Y2]</source>
        <translation> [Y2]</translation>
    </message>
    <message>
        <source>⚠ %1</source>
        <translation>⚠ %1</translation>
    </message>
    <message>
        <source>A file of decimal commas always breaks its line at a missing value</source>
        <translation>Eine Datei mit Dezimalkommas unterbricht ihre Linie bei einem fehlenden Wert immer</translation>
    </message>
    <message>
        <source>Counts the Y column&apos;s values in bins; unless chosen otherwise, the Freedman–Diaconis rule gives their width.</source>
        <translation>Zählt die Werte der Y-Spalte in Klassen; sofern nicht anders gewählt, gibt die Freedman–Diaconis-Regel ihre Breite.</translation>
    </message>
    <message>
        <source>Bars of the Y column, or of the value columns chosen, under the labels of a column of text.</source>
        <translation>Balken der Y-Spalte oder der gewählten Wertspalten, unter den Beschriftungen einer Textspalte.</translation>
    </message>
    <message>
        <source>The Y column&apos;s median and quartiles, whiskers to 1.5 interquartile ranges, the values beyond as points.</source>
        <translation>Median und Quartile der Y-Spalte, Whisker bis zum 1,5-fachen Interquartilsabstand, die Werte darüber hinaus als Punkte.</translation>
    </message>
    <message>
        <source>Fills translucent between the Y error columns low:high, or Y minus and plus one column, under the curves.</source>
        <translation>Füllt durchscheinend zwischen den Y-Fehlerspalten unten:oben, oder Y minus und plus einer Spalte, unter den Kurven.</translation>
    </message>
    <message>
        <source>Colours the Z of a grid: x y z rows, a blank line after each row, or a matrix.</source>
        <translation>Färbt die Z-Werte eines Gitters: x-y-z-Zeilen, nach jeder Zeile eine Leerzeile, oder eine Matrix.</translation>
    </message>
    <message>
        <source>Lines of equal Z across a grid, at the levels chosen or gnuplot&apos;s, labelled.</source>
        <translation>Linien gleichen Z-Werts über ein Gitter, bei den gewählten Höhen oder denen von gnuplot, beschriftet.</translation>
    </message>
    <message>
        <source>as the layout gives</source>
        <translation>wie die Anordnung es gibt</translation>
    </message>
    <message>
        <source>Options &gt; Panels lays the figure out in panels</source>
        <translation>Optionen &gt; Teilbilder teilt die Abbildung in Teilbilder</translation>
    </message>
    <message>
        <source> – panel %1</source>
        <translation> – Teilbild %1</translation>
    </message>
</context>
<context>
    <name>curvesDialogData</name>
    <message>
        <source>none, 3, or low:high 3:4</source>
        <translation>keine, 3 oder unten:oben 3:4</translation>
    </message>
    <message>
        <source>Cur&amp;ves:</source>
        <translation>&amp;Kurven:</translation>
    </message>
    <message>
        <source>Add &amp;File...</source>
        <translation>&amp;Datei hinzufügen...</translation>
    </message>
    <message>
        <source>Add F&amp;unction</source>
        <translation>F&amp;unktion hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move U&amp;p</source>
        <translation>Nach &amp;vorn</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach hi&amp;nten</translation>
    </message>
    <message>
        <source>The chosen curve</source>
        <translation>Die gewählte Kurve</translation>
    </message>
    <message>
        <source>Fu&amp;nction:</source>
        <translation>&amp;Ausdruck:</translation>
    </message>
    <message>
        <source>gnuplot&apos;s own</source>
        <translation>wie gnuplot</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>Leave out of the &amp;key</source>
        <translation>Nicht in der &amp;Legende</translation>
    </message>
    <message>
        <source>The form&apos;s style</source>
        <translation>Stil des Formulars</translation>
    </message>
    <message>
        <source>&amp;Style:</source>
        <translation>&amp;Stil:</translation>
    </message>
    <message>
        <source>as detected</source>
        <translation>wie erkannt</translation>
    </message>
    <message>
        <source>0 is the row number</source>
        <translation>0 ist die Zeilennummer</translation>
    </message>
    <message>
        <source>X colu&amp;mn:</source>
        <translation>&amp;X-Spalte:</translation>
    </message>
    <message>
        <source>&amp;Y column:</source>
        <translation>&amp;Y-Spalte:</translation>
    </message>
    <message>
        <source>Y &amp;error columns:</source>
        <translation>Y-&amp;Fehlerspalten:</translation>
    </message>
    <message>
        <source>&amp;X error columns:</source>
        <translation>X-Fehlers&amp;palten:</translation>
    </message>
    <message>
        <source>Y1 (left)</source>
        <translation>Y1 (links)</translation>
    </message>
    <message>
        <source>Y2 (right)</source>
        <translation>Y2 (rechts)</translation>
    </message>
    <message>
        <source>&amp;Axis:</source>
        <translation>Ac&amp;hse:</translation>
    </message>
    <message>
        <source>Co&amp;lour:</source>
        <translation>Fa&amp;rbe:</translation>
    </message>
    <message>
        <source>the Axes and Key width</source>
        <translation>Strichdicke aus Achsen und Legende</translation>
    </message>
    <message>
        <source>Line &amp;width:</source>
        <translation>Strich&amp;breite:</translation>
    </message>
    <message>
        <source>solid</source>
        <translation>durchgezogen</translation>
    </message>
    <message>
        <source>Das&amp;h type:</source>
        <translation>Linien&amp;muster:</translation>
    </message>
    <message>
        <source>gnuplot&apos;s sequence</source>
        <translation>Folge von gnuplot</translation>
    </message>
    <message>
        <source>Po&amp;int type:</source>
        <translation>Punkt&amp;zeichen:</translation>
    </message>
    <message>
        <source>Point si&amp;ze:</source>
        <translation>Punkt&amp;größe:</translation>
    </message>
    <message>
        <source>&amp;Break the line at missing values</source>
        <translation>Linie bei fehlenden &amp;Werten unterbrechen</translation>
    </message>
    <message>
        <source>An empty field, NA, NaN or - ends the line; otherwise the line goes on over it (NaN always ends it)</source>
        <translation>Ein leeres Feld, NA, NaN oder - unterbricht die Linie; sonst läuft sie darüber hinweg (NaN unterbricht sie immer)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Histogram</source>
        <translation>Histogramm</translation>
    </message>
    <message>
        <source>Bar chart</source>
        <translation>Balkendiagramm</translation>
    </message>
    <message>
        <source>Median box plot</source>
        <translation>Median-Boxplot</translation>
    </message>
    <message>
        <source>Filled band</source>
        <translation>Gefülltes Band</translation>
    </message>
    <message>
        <source>Style options...</source>
        <translation>Stiloptionen...</translation>
    </message>
    <message>
        <source>Fi&amp;gure:</source>
        <translation>F&amp;igur:</translation>
    </message>
    <message>
        <source>Heat map</source>
        <translation>Heatmap</translation>
    </message>
    <message>
        <source>Contour lines</source>
        <translation>Höhenlinien</translation>
    </message>
    <message>
        <source>Panel (&amp;j):</source>
        <translation>Teilbild (&amp;j):</translation>
    </message>
    <message>
        <source>Okabe-Ito (colour-blind safe)</source>
        <translation>Okabe-Ito (für Farbenblinde)</translation>
    </message>
    <message>
        <source>Greys (for print)</source>
        <translation>Grautöne (für den Druck)</translation>
    </message>
    <message>
        <source>The colours the curves take in turn, each curve without a colour of its own</source>
        <translation>Die Farben, die die Kurven der Reihe nach bekommen, jede Kurve ohne eigene Farbe</translation>
    </message>
    <message>
        <source>Colour se&amp;quence:</source>
        <translation>Farbfolge der Kurven (&amp;Q):</translation>
    </message>
</context>
<context>
    <name>dataFileDialog</name>
    <message>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <source>Whitespace</source>
        <translation>Leerraum</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Data File Options</source>
        <translation>Optionen der Datendatei</translation>
    </message>
    <message>
        <source>Row number</source>
        <translation>Zeilennummer</translation>
    </message>
    <message>
        <source>No data file is chosen yet: choose one with File, Open.</source>
        <translation>Noch ist keine Datendatei gewählt: Wählen Sie eine mit Datei, Öffnen.</translation>
    </message>
    <message>
        <source>The first rows of %1, split into columns as gnuplot will read them.</source>
        <translation>Die ersten Zeilen von %1, in Spalten geteilt, wie gnuplot sie lesen wird.</translation>
    </message>
    <message>
        <source>%1 does not exist. Plot will use gnuplot&apos;s defaults.</source>
        <translation>%1 existiert nicht. Plotten nimmt die Voreinstellungen von gnuplot.</translation>
    </message>
    <message>
        <source>%1 cannot be read. Plot will use gnuplot&apos;s defaults.</source>
        <translation>%1 lässt sich nicht lesen. Plotten nimmt die Voreinstellungen von gnuplot.</translation>
    </message>
    <message>
        <source>%1 holds no data lines. Plot will use gnuplot&apos;s defaults.</source>
        <translation>%1 enthält keine Datenzeilen. Plotten nimmt die Voreinstellungen von gnuplot.</translation>
    </message>
    <message>
        <source>%1 is not a text file. Plot will use gnuplot&apos;s defaults.</source>
        <translation>%1 ist keine Textdatei. Plotten nimmt die Voreinstellungen von gnuplot.</translation>
    </message>
    <message>
        <source>Pipe (|)</source>
        <translation>Senkrechter Strich (|)</translation>
    </message>
    <message>
        <source>Month first</source>
        <translation>Monat zuerst</translation>
    </message>
    <message>
        <source>Day first</source>
        <translation>Tag zuerst</translation>
    </message>
    <message>
        <source>comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Its lines end in a carriage return alone (as old Macs wrote them), which gnuplot reads as one line: Plot plots a copy with line feeds.</source>
        <translation>Ihre Zeilen enden mit einem bloßen Wagenrücklauf (wie ältere Macs sie schrieben), den gnuplot als eine einzige Zeile liest: Zeichnen zeichnet eine Kopie mit Zeilenvorschüben.</translation>
    </message>
    <message>
        <source>Lines that start with %1 are comments.</source>
        <translation>Zeilen, die mit %1 beginnen, sind Kommentare.</translation>
    </message>
    <message>
        <source>Column %1 holds dates in more than one form, which no one time format reads, as on line %2: %3. It is taken as text.</source>
        <translation>Spalte %1 enthält Datumsangaben in mehr als einer Form, die kein einzelnes Zeitformat liest, wie in Zeile %2: %3. Sie wird als Text genommen.</translation>
    </message>
    <message>
        <source>The dates of column %1 could be read either way round: they are read month first. Date order changes it.</source>
        <translation>Die Datumsangaben der Spalte %1 ließen sich in beiden Reihenfolgen lesen: Sie werden mit dem Monat zuerst gelesen. Datumsreihenfolge ändert das.</translation>
    </message>
    <message>
        <source>The dates of column %1 could be read either way round: they are read day first. Date order changes it.</source>
        <translation>Die Datumsangaben der Spalte %1 ließen sich in beiden Reihenfolgen lesen: Sie werden mit dem Tag zuerst gelesen. Datumsreihenfolge ändert das.</translation>
    </message>
    <message>
        <source>It is not written in UTF-8: its text is read as Latin-1 (Windows-1252), and Plot plots a copy in UTF-8.</source>
        <translation>Sie ist nicht in UTF-8 geschrieben: Ihr Text wird als Latin-1 (Windows-1252) gelesen, und Zeichnen zeichnet eine Kopie in UTF-8.</translation>
    </message>
</context>
<context>
    <name>dataFileDialogData</name>
    <message>
        <source>&amp;Separator:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>&amp;Header line:</source>
        <translation>&amp;Kopfzeile:</translation>
    </message>
    <message>
        <source>&amp;Decimal sign:</source>
        <translation>&amp;Dezimalzeichen:</translation>
    </message>
    <message>
        <source>&amp;X column:</source>
        <translation>&amp;X-Spalte:</translation>
    </message>
    <message>
        <source>&amp;Y columns:</source>
        <translation>&amp;Y-Spalten:</translation>
    </message>
    <message>
        <source>&amp;Z column:</source>
        <translation>&amp;Z-Spalte:</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Vorschau:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
    <message>
        <source>Date o&amp;rder:</source>
        <translation>Datums&amp;reihenfolge:</translation>
    </message>
    <message>
        <source>Lines &amp;before the data:</source>
        <translation>Zeilen vor den Date&amp;n:</translation>
    </message>
    <message>
        <source>Read as a &amp;matrix of Z values</source>
        <translation>Als &amp;Matrix von Z-Werten lesen</translation>
    </message>
    <message>
        <source>For a heat map or contour lines of this file: each line a row of the grid, each number a Z value. Rows of numbers of equal length are columns too, so only you can tell; a plot of its columns reads them as ever.</source>
        <translation>Für Heatmap oder Höhenlinien dieser Datei: jede Zeile eine Gitterzeile, jede Zahl ein Z-Wert. Zeilen gleich vieler Zahlen sind auch Spalten, das können nur Sie entscheiden; ein Plot ihrer Spalten liest sie wie immer.</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Gitter:</translation>
    </message>
</context>
<context>
    <name>diagnosticWording</name>
    <message>
        <source>%1 holds a line break and is left out.
</source>
        <translation>%1 enthält einen Zeilenumbruch und wird weggelassen.
</translation>
    </message>
    <message>
        <source>X var specified, but no range given.
</source>
        <translation>X-Variable angegeben, aber kein Bereich.
</translation>
    </message>
    <message>
        <source>Y var specified, but no range given. 
</source>
        <translation>Y-Variable angegeben, aber kein Bereich.
</translation>
    </message>
    <message>
        <source>X label offsets given, but no X label was specified. No X label will be printed.
</source>
        <translation>Versatz für den X-Titel angegeben, aber kein X-Titel. Es wird kein X-Titel ausgegeben.
</translation>
    </message>
    <message>
        <source>Y label offsets given, but no Y label was specified. No Y label will be printed.
</source>
        <translation>Versatz für den Y-Titel angegeben, aber kein Y-Titel. Es wird kein Y-Titel ausgegeben.
</translation>
    </message>
    <message>
        <source>Z label offsets given, but no Z label was specified. No Z label will be printed.
</source>
        <translation>Versatz für den Z-Titel angegeben, aber kein Z-Titel. Es wird kein Z-Titel ausgegeben.
</translation>
    </message>
    <message>
        <source>Offsets given for title, but no title given. No title will be printed.
</source>
        <translation>Versatz für den Titel angegeben, aber kein Titel. Es wird kein Titel ausgegeben.
</translation>
    </message>
    <message>
        <source>File option selected, but no file to plot!
</source>
        <translation>Dateiname ist gewählt, aber es gibt keine Datei zum Plotten!
</translation>
    </message>
    <message>
        <source>Function option selected, but no function to plot!
</source>
        <translation>Funktion ist gewählt, aber es gibt keine Funktion zum Plotten!
</translation>
    </message>
    <message>
        <source>No file or function to plot!

</source>
        <translation>Weder Datei noch Funktion zum Plotten!

</translation>
    </message>
    <message>
        <source>Terminal %1 writes a file: choose an output file (Options, Output) to plot.

</source>
        <translation>Das Terminal %1 schreibt eine Datei: Wählen Sie zum Plotten eine Ausgabedatei (Optionen, Ausgabe).

</translation>
    </message>
    <message>
        <source>
Saving to %1

</source>
        <translation>
Speichern in %1

</translation>
    </message>
    <message>
        <source>
Loading  %1

</source>
        <translation>
Laden von %1

</translation>
    </message>
    <message>
        <source>No command given to plot!
</source>
        <translation>Kein Befehl zum Plotten angegeben!
</translation>
    </message>
    <message>
        <source>The output&apos;s folder %1 does not exist: nothing is plotted.

</source>
        <translation>Der Ordner der Ausgabe, %1, existiert nicht: Es wird nichts geplottet.

</translation>
    </message>
    <message>
        <source>The output&apos;s folder %1 cannot be written: nothing is plotted.

</source>
        <translation>In den Ordner der Ausgabe, %1, kann nicht geschrieben werden: Es wird nichts geplottet.

</translation>
    </message>
    <message>
        <source>The function&apos;s plot type is not used: beside a data file it is plotted with %1.
</source>
        <translation>Die Plotart der Funktion wird nicht verwendet: Neben einer Datendatei wird sie mit %1 geplottet.
</translation>
    </message>
    <message>
        <source>gnuplot ended with exit status %1.
</source>
        <translation>gnuplot hat sich mit dem Status %1 beendet.
</translation>
    </message>
    <message>
        <source>%1 bytes of commands that waited for it are dropped.
</source>
        <translation>%1 Bytes an Befehlen, die auf gnuplot warteten, werden verworfen.
</translation>
    </message>
    <message>
        <source>A new gnuplot was started; what the old one held from loads and raw commands is gone.
</source>
        <translation>Ein neues gnuplot wurde gestartet; was das alte aus Laden und Gnuplot-Befehlen wusste, ist verloren.
</translation>
    </message>
    <message>
        <source>gnuplot could not be started again.
</source>
        <translation>gnuplot konnte nicht erneut gestartet werden.
</translation>
    </message>
    <message>
        <source>gnuplot has too much waiting for it already; not sent: %1
</source>
        <translation>Auf gnuplot wartet schon zu viel; nicht gesendet: %1
</translation>
    </message>
    <message>
        <source>Data file name</source>
        <translation>Name der Datendatei</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>File plot type</source>
        <translation>Plotart der Datei</translation>
    </message>
    <message>
        <source>File style</source>
        <translation>Stil der Datei</translation>
    </message>
    <message>
        <source>Function plot type</source>
        <translation>Plotart der Funktion</translation>
    </message>
    <message>
        <source>Function style</source>
        <translation>Stil der Funktion</translation>
    </message>
    <message>
        <source>X variable name</source>
        <translation>Name der X-Variablen</translation>
    </message>
    <message>
        <source>X range start</source>
        <translation>Anfang des X-Bereichs</translation>
    </message>
    <message>
        <source>X range end</source>
        <translation>Ende des X-Bereichs</translation>
    </message>
    <message>
        <source>Y variable name</source>
        <translation>Name der Y-Variablen</translation>
    </message>
    <message>
        <source>Y range start</source>
        <translation>Anfang des Y-Bereichs</translation>
    </message>
    <message>
        <source>Y range end</source>
        <translation>Ende des Y-Bereichs</translation>
    </message>
    <message>
        <source>Z range start</source>
        <translation>Anfang des Z-Bereichs</translation>
    </message>
    <message>
        <source>Z range end</source>
        <translation>Ende des Z-Bereichs</translation>
    </message>
    <message>
        <source>X label</source>
        <translation>X-Titel</translation>
    </message>
    <message>
        <source>X label X offset</source>
        <translation>X-Versatz des X-Titels</translation>
    </message>
    <message>
        <source>X label Y offset</source>
        <translation>Y-Versatz des X-Titels</translation>
    </message>
    <message>
        <source>Y label</source>
        <translation>Y-Titel</translation>
    </message>
    <message>
        <source>Y label X offset</source>
        <translation>X-Versatz des Y-Titels</translation>
    </message>
    <message>
        <source>Y label Y offset</source>
        <translation>Y-Versatz des Y-Titels</translation>
    </message>
    <message>
        <source>Z label</source>
        <translation>Z-Titel</translation>
    </message>
    <message>
        <source>Z label X offset</source>
        <translation>X-Versatz des Z-Titels</translation>
    </message>
    <message>
        <source>Z label Y offset</source>
        <translation>Y-Versatz des Z-Titels</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Title X offset</source>
        <translation>X-Versatz des Titels</translation>
    </message>
    <message>
        <source>Title Y offset</source>
        <translation>Y-Versatz des Titels</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Output file name</source>
        <translation>Name der Ausgabedatei</translation>
    </message>
    <message>
        <source>Horizontal size</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Vertical size</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Save file name</source>
        <translation>Name der Datei zum Speichern</translation>
    </message>
    <message>
        <source>Load file name</source>
        <translation>Name der Datei zum Laden</translation>
    </message>
    <message>
        <source>Raw command</source>
        <translation>Gnuplot-Befehl</translation>
    </message>
    <message>
        <source>The %1 axis has a log scale, but %2 is zero or below: nothing is plotted.

</source>
        <translation>Die %1-Achse ist logarithmisch, aber %2 ist null oder kleiner: Es wird nichts geplottet.

</translation>
    </message>
    <message>
        <source>%1 cannot be %2 and is left out.
</source>
        <translation>%1 kann nicht %2 sein und wird weggelassen.
</translation>
    </message>
    <message>
        <source>Data file separator</source>
        <translation>Trennzeichen der Datendatei</translation>
    </message>
    <message>
        <source>Data file header</source>
        <translation>Kopfzeile der Datendatei</translation>
    </message>
    <message>
        <source>Data file columns</source>
        <translation>Spalten der Datendatei</translation>
    </message>
    <message>
        <source>X log scale</source>
        <translation>Logarithmische X-Skala</translation>
    </message>
    <message>
        <source>Y log scale</source>
        <translation>Logarithmische Y-Skala</translation>
    </message>
    <message>
        <source>Z log scale</source>
        <translation>Logarithmische Z-Skala</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Key place</source>
        <translation>Position der Legende</translation>
    </message>
    <message>
        <source>Key box</source>
        <translation>Rahmen der Legende</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Stützstellen</translation>
    </message>
    <message>
        <source>Isosamples</source>
        <translation>Iso-Stützstellen</translation>
    </message>
    <message>
        <source>3D surface</source>
        <translation>3D-Fläche</translation>
    </message>
    <message>
        <source>Colour box</source>
        <translation>Farbleiste</translation>
    </message>
    <message>
        <source>Line width</source>
        <translation>Strichdicke</translation>
    </message>
    <message>
        <source>The output&apos;s name does not end in %1, the files terminal %2 writes; it is plotted as asked.
</source>
        <translation>Der Name der Ausgabe endet nicht auf %1, wie die Dateien, die das Terminal %2 schreibt; geplottet wird wie gewünscht.
</translation>
    </message>
    <message>
        <source>Terminal %1 would pour its plot into standard output: no output file is open since the last Plot. Not sent; Plot again, or set the output in the same raw command.
</source>
        <translation>Terminal %1 würde seinen Plot in die Standardausgabe schreiben: seit dem letzten Plotten ist keine Ausgabedatei offen. Nicht gesendet; erneut plotten oder die Ausgabe im selben Befehl setzen.
</translation>
    </message>
    <message>
        <source>Export file name</source>
        <translation>Name der Exportdatei</translation>
    </message>
    <message>
        <source>Export width</source>
        <translation>Exportbreite</translation>
    </message>
    <message>
        <source>Export height</source>
        <translation>Exporthöhe</translation>
    </message>
    <message>
        <source>Export resolution</source>
        <translation>Exportauflösung</translation>
    </message>
    <message>
        <source>Export font size</source>
        <translation>Schriftgröße des Exports</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Stopped.
</source>
        <translation>Angehalten.
</translation>
    </message>
    <message>
        <source>gnuplot did not take Tabor&apos;s line that asks it to say when it is done; something sent before left it reading another way. Tabor no longer waits for it.
</source>
        <translation>gnuplot hat Tabors Zeile, die es sagen lässt, wann es fertig ist, nicht angenommen; etwas zuvor Gesendetes lässt es anders lesen. Tabor wartet nicht mehr darauf.
</translation>
    </message>
    <message>
        <source>The Plot that waited for gnuplot is replaced by this one.
</source>
        <translation>Der Plot, der auf gnuplot wartete, wird durch diesen ersetzt.
</translation>
    </message>
    <message>
        <source>The added curves are left out: they are drawn in 2D plots only.
</source>
        <translation>Die hinzugefügten Kurven fehlen: sie werden nur in 2D-Plots gezeichnet.
</translation>
    </message>
    <message>
        <source>The file %1 is left out: its X column holds dates and times where the plot&apos;s X axis holds numbers, or the other way round.
</source>
        <translation>Die Datei %1 fehlt: ihre X-Spalte enthält Datum und Uhrzeit, wo die X-Achse des Plots Zahlen hat, oder umgekehrt.
</translation>
    </message>
    <message>
        <source>The file %1 is left out: it writes numbers with a decimal comma, and the plot&apos;s separator is the comma.
</source>
        <translation>Die Datei %1 fehlt: sie schreibt Zahlen mit Dezimalkomma, und das Trennzeichen des Plots ist das Komma.
</translation>
    </message>
    <message>
        <source>Y2 axis</source>
        <translation>Y2-Achse</translation>
    </message>
    <message>
        <source>X tick step</source>
        <translation>Teilstrich-Abstand X</translation>
    </message>
    <message>
        <source>Y tick step</source>
        <translation>Teilstrich-Abstand Y</translation>
    </message>
    <message>
        <source>Y2 tick step</source>
        <translation>Teilstrich-Abstand Y2</translation>
    </message>
    <message>
        <source>X minor ticks</source>
        <translation>Zwischenintervalle X</translation>
    </message>
    <message>
        <source>Y minor ticks</source>
        <translation>Zwischenintervalle Y</translation>
    </message>
    <message>
        <source>Y2 minor ticks</source>
        <translation>Zwischenintervalle Y2</translation>
    </message>
    <message>
        <source>X number format</source>
        <translation>Zahlenformat X</translation>
    </message>
    <message>
        <source>Y number format</source>
        <translation>Zahlenformat Y</translation>
    </message>
    <message>
        <source>Y2 number format</source>
        <translation>Zahlenformat Y2</translation>
    </message>
    <message>
        <source>X date format</source>
        <translation>Datumsformat X</translation>
    </message>
    <message>
        <source>X tick label rotation</source>
        <translation>Beschriftungswinkel X</translation>
    </message>
    <message>
        <source>Y2 log scale</source>
        <translation>Log. Skala Y2</translation>
    </message>
    <message>
        <source>Y2 range start</source>
        <translation>Y2-Bereichsanfang</translation>
    </message>
    <message>
        <source>Y2 range end</source>
        <translation>Y2-Bereichsende</translation>
    </message>
    <message>
        <source>Y2 label</source>
        <translation>Y2-Beschriftung</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>The data file&apos;s lines end in a carriage return alone (as old Macs wrote them), which gnuplot reads as one line: its copy with line feeds is plotted, %1, removed when Tabor ends.
</source>
        <translation>Die Zeilen der Datendatei enden mit einem bloßen Wagenrücklauf (wie ältere Macs sie schrieben), den gnuplot als eine einzige Zeile liest: Gezeichnet wird ihre Kopie mit Zeilenvorschüben, %1, die gelöscht wird, wenn Tabor endet.
</translation>
    </message>
    <message>
        <source>A column of the data file holds dates in more than one form, which no one time format reads, as on line %1; it is taken as text.
</source>
        <translation>Eine Spalte der Datendatei enthält Datumsangaben in mehr als einer Form, die kein einzelnes Zeitformat liest, wie in Zeile %1; sie wird als Text genommen.
</translation>
    </message>
    <message>
        <source>%1&apos;s lines end in a carriage return alone (as old Macs wrote them), which gnuplot reads as one line; it is larger than 64 MiB or no copy could be written, and is plotted as it is.
</source>
        <translation>Die Zeilen von %1 enden mit einem bloßen Wagenrücklauf (wie ältere Macs sie schrieben), den gnuplot als eine einzige Zeile liest; die Datei ist größer als 64 MiB oder es ließ sich keine Kopie schreiben, und sie wird gezeichnet, wie sie ist.
</translation>
    </message>
    <message>
        <source>%1 is not written in UTF-8: its text is read as Latin-1 (Windows-1252) and drawn from a copy in UTF-8, removed when Tabor ends.
</source>
        <translation>Die Datei %1 ist nicht in UTF-8 geschrieben: Ihr Text wird als Latin-1 (Windows-1252) gelesen und aus einer Kopie in UTF-8 gezeichnet, die gelöscht wird, wenn Tabor endet.
</translation>
    </message>
    <message>
        <source>%1 is not written in UTF-8 but in Latin-1 (Windows-1252); it is larger than 64 MiB or no copy in UTF-8 could be written, and is plotted as it is: its text beyond ASCII may be drawn wrong.
</source>
        <translation>Die Datei %1 ist nicht in UTF-8, sondern in Latin-1 (Windows-1252) geschrieben; sie ist größer als 64 MiB oder es ließ sich keine Kopie in UTF-8 schreiben, und sie wird gezeichnet, wie sie ist: Ihr Text jenseits von ASCII wird womöglich falsch gezeichnet.
</translation>
    </message>
    <message>
        <source>Nothing is sent: the histogram of %1 needs numbers, and that column holds text.
</source>
        <translation>Nichts wird gesendet: das Histogramm von %1 braucht Zahlen, und diese Spalte enthält Text.
</translation>
    </message>
    <message>
        <source>Nothing is sent: the box plot of %1 needs numbers, and that column holds text.
</source>
        <translation>Nichts wird gesendet: der Boxplot von %1 braucht Zahlen, und diese Spalte enthält Text.
</translation>
    </message>
    <message>
        <source>Nothing is sent: the bar chart of %1 has no column of labels; choose one in its style options.
</source>
        <translation>Nichts wird gesendet: das Balkendiagramm von %1 hat keine Spalte mit Beschriftungen; wählen Sie eine in seinen Stiloptionen.
</translation>
    </message>
    <message>
        <source>Nothing is sent: the bar chart of %1 stacks its bars, and gnuplot draws error bars on clustered bars only; choose clustered bars or no error column.
</source>
        <translation>Nichts wird gesendet: das Balkendiagramm von %1 stapelt seine Balken, und gnuplot zeichnet Fehlerbalken nur an gruppierten Balken; wählen Sie gruppierte Balken oder keine Fehlerspalte.
</translation>
    </message>
    <message>
        <source>Nothing is sent: the filled band of %1 needs its edges, as Y error columns: low:high, or one column of deltas around Y.
</source>
        <translation>Nichts wird gesendet: das gefüllte Band von %1 braucht seine Ränder als Y-Fehlerspalten: unten:oben, oder eine Spalte mit Abweichungen um Y.
</translation>
    </message>
    <message>
        <source>Nothing is sent: the heat map or contour lines of %1 need a grid, and its x y z rows have no blank line after each row of the grid; for a matrix of Z values, choose Read as a matrix: in Options &gt; Data File for the form&apos;s file, in the style options for an added one.
</source>
        <translation>Nichts wird gesendet: Heatmap oder Höhenlinien von %1 brauchen ein Gitter, und die x-y-z-Zeilen haben keine Leerzeile nach jeder Gitterzeile; für eine Matrix von Z-Werten wählen Sie „Als Matrix von Z-Werten lesen“: unter Optionen &gt; Datendatei für die Datei des Formulars, in den Stiloptionen für eine hinzugefügte.
</translation>
    </message>
    <message>
        <source>Nothing is sent: the heat map or contour lines need every row of the grid to hold as many points as the first, and the row from %1 does not.
</source>
        <translation>Nichts wird gesendet: Heatmap oder Höhenlinien brauchen in jeder Gitterzeile so viele Punkte wie in der ersten, und die Zeile ab %1 hat andere.
</translation>
    </message>
    <message>
        <source>Nothing is sent: the heat map or contour lines need numbers in their x, y and z columns, and %1 lacks one.
</source>
        <translation>Nichts wird gesendet: Heatmap oder Höhenlinien brauchen Zahlen in ihren x-, y- und z-Spalten, und %1 fehlt eine.
</translation>
    </message>
    <message>
        <source>Nothing is sent: the heat map or contour lines of %1 are drawn seen from above, which no other curve in their panel can share (a series or function drawn otherwise, a 2D curve, a 3D surface); draw them alone, or give them a panel of their own: a layout in Options &gt; Panels, and their panel in the Curves dialog&apos;s Panel field.
</source>
        <translation>Nichts wird gesendet: Heatmap oder Höhenlinien von %1 werden von oben gesehen gezeichnet, was keine andere Kurve in ihrem Teilbild teilen kann (eine anders gezeichnete Reihe oder Funktion, eine 2D-Kurve, eine 3D-Fläche); zeichnen Sie sie allein oder geben Sie ihnen ein eigenes Teilbild: eine Anordnung unter Optionen &gt; Teilbilder und ihr Teilbild im Feld Teilbild des Dialogs Kurven.
</translation>
    </message>
    <message>
        <source>Nothing is sent: the histogram of %1 counts numbers along X, and the plot reads dates and times there or the column holds them.
</source>
        <translation>Nichts wird gesendet: das Histogramm von %1 zählt Zahlen entlang X, und der Plot liest dort Daten und Zeiten, oder die Spalte enthält sie.
</translation>
    </message>
    <message>
        <source>Nothing is sent: the bar chart of %1 puts its labels along X, and the plot reads dates and times there.
</source>
        <translation>Nichts wird gesendet: das Balkendiagramm von %1 setzt seine Beschriftungen entlang X, und der Plot liest dort Daten und Zeiten.
</translation>
    </message>
    <message>
        <source>Nothing is sent: %1 holds no numbers to draw.
</source>
        <translation>Nichts wird gesendet: %1 enthält keine Zahlen zum Zeichnen.
</translation>
    </message>
    <message>
        <source>Nothing is sent: the figure of %1 is drawn in 2D plots only; choose 2D for it.
</source>
        <translation>Nichts wird gesendet: die Figur von %1 wird nur in 2D-Plots gezeichnet; wählen Sie 2D dafür.
</translation>
    </message>
    <message>
        <source>Nothing is sent: a heat map or contour lines are drawn seen from above, which no other curve in their panel can share; panel %1 is free: choose it for them, or for the other curves, in the Curves dialog&apos;s Panel field.
</source>
        <translation>Nichts wird gesendet: Heatmap und Höhenlinien werden von oben gesehen gezeichnet, was keine andere Kurve in ihrem Teilbild teilen kann; Teilbild %1 ist frei: wählen Sie es für sie oder für die anderen Kurven im Feld Teilbild des Dialogs Kurven.
</translation>
    </message>
</context>
<context>
    <name>exportDialog</name>
    <message>
        <source>Export Plot</source>
        <translation>Plot exportieren</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>%1-Dateien (*.%2)</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 gibt es bereits.
Soll die Datei ersetzt werden?</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>in</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>At %1 dpi, %2 %3 are %4 pixels: a side of a figure has at most %5.</source>
        <translation>Bei %1 dpi sind %2 %3 %4 Pixel: eine Seite einer Abbildung hat höchstens %5.</translation>
    </message>
</context>
<context>
    <name>exportDialogData</name>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source> pt</source>
        <translation> pt</translation>
    </message>
    <message>
        <source>&amp;File name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>F&amp;ormat:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Einheit:</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>Auf&amp;lösung:</translation>
    </message>
    <message>
        <source>Font si&amp;ze:</source>
        <translation>Schrift&amp;größe:</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportieren</translation>
    </message>
</context>
<context>
    <name>fieldMarks</name>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: %2
</source>
        <translation>%1: %2
</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;</source>
        <translation>Zeile %1: „%2“</translation>
    </message>
    <message>
        <source>Curve %1 (%2): %3
</source>
        <translation>Kurve %1 (%2): %3
</translation>
    </message>
</context>
<context>
    <name>fitFigureChoices</name>
    <message>
        <source>None</source>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Confidence band (95 %)</source>
        <translation>Konfidenzband (95 %)</translation>
    </message>
    <message>
        <source>Prediction band (95 %)</source>
        <translation>Vorhersageband (95 %)</translation>
    </message>
    <message>
        <source>a = 3984 ± 22</source>
        <translation>a = 3984 ± 22</translation>
    </message>
    <message>
        <source>a = 3.98(2)×10³</source>
        <translation>a = 3,98(2)×10³</translation>
    </message>
    <message>
        <source>Residua&amp;ls</source>
        <translation>&amp;Residuen</translation>
    </message>
    <message>
        <source>Resul&amp;ts on the plot</source>
        <translation>Erg&amp;ebnisse im Plot</translation>
    </message>
    <message>
        <source>Notation of the results</source>
        <translation>Schreibweise der Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Band:</source>
        <translation>Ba&amp;nd:</translation>
    </message>
    <message>
        <source>Figure:</source>
        <translation>Abbildung:</translation>
    </message>
    <message>
        <source>95 % prediction band</source>
        <translation>95-%-Vorhersageband</translation>
    </message>
    <message>
        <source>95 % confidence band</source>
        <translation>95-%-Konfidenzband</translation>
    </message>
    <message>
        <source>Weighted residuals</source>
        <translation>Gewichtete Residuen</translation>
    </message>
    <message>
        <source>Residuals</source>
        <translation>Residuen</translation>
    </message>
</context>
<context>
    <name>fitWindow</name>
    <message>
        <source>Straight line</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Quadratic</source>
        <translation>Quadratisch</translation>
    </message>
    <message>
        <source>Exponential decay with offset</source>
        <translation>Exponentieller Abfall mit Versatz</translation>
    </message>
    <message>
        <source>Power law</source>
        <translation>Potenzgesetz</translation>
    </message>
    <message>
        <source>Gaussian</source>
        <translation>Gauß</translation>
    </message>
    <message>
        <source>Lorentzian</source>
        <translation>Lorentz</translation>
    </message>
    <message>
        <source>Sine</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Logistic</source>
        <translation>Logistisch</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassung</translation>
    </message>
    <message>
        <source>P&amp;resets</source>
        <translation>&amp;Vorlagen</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>&amp;Model:</source>
        <translation>&amp;Modell:</translation>
    </message>
    <message>
        <source>&amp;Data:</source>
        <translation>&amp;Daten:</translation>
    </message>
    <message>
        <source>&amp;Error column:</source>
        <translation>&amp;Fehlerspalte:</translation>
    </message>
    <message>
        <source>X ran&amp;ge:</source>
        <translation>X-&amp;Bereich:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Fitted</source>
        <translation>Angepasst</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Standardfehler</translation>
    </message>
    <message>
        <source>Relative error</source>
        <translation>Relativer Fehler</translation>
    </message>
    <message>
        <source>F&amp;it</source>
        <translation>&amp;Anpassen</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Abbrec&amp;hen</translation>
    </message>
    <message>
        <source>C&amp;orrelations</source>
        <translation>&amp;Korrelationen</translation>
    </message>
    <message>
        <source>&amp;Use in Plot</source>
        <translation>Im Plot ver&amp;wenden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Parameters</source>
        <translation>&amp;Parameter</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>row number</source>
        <translation>Zeilennummer</translation>
    </message>
    <message>
        <source>%1: %2 against %3</source>
        <translation>%1: %2 gegen %3</translation>
    </message>
    <message>
        <source>No data file in the form</source>
        <translation>Keine Datendatei im Formular</translation>
    </message>
    <message>
        <source>The start value of %1 is not a number: %2</source>
        <translation>Der Startwert von %1 ist keine Zahl: %2</translation>
    </message>
    <message>
        <source>Choose a data file in the form first.</source>
        <translation>Wählen Sie zuerst eine Datendatei im Formular.</translation>
    </message>
    <message>
        <source>Nothing to fit: %1</source>
        <translation>Nichts anzupassen: %1</translation>
    </message>
    <message>
        <source>Fitting...</source>
        <translation>Anpassung läuft...</translation>
    </message>
    <message>
        <source>Iteration %1, sum of squares %2</source>
        <translation>Iteration %1, Quadratsumme %2</translation>
    </message>
    <message>
        <source>Checking the result with a second fit...</source>
        <translation>Das Ergebnis wird mit einer zweiten Anpassung geprüft...</translation>
    </message>
    <message>
        <source>A second fit from this result lowered the sum of squares from %1 to %2: the result may not be a minimum.
First answer:
%3</source>
        <translation>Eine zweite Anpassung von diesem Ergebnis aus senkte die Quadratsumme von %1 auf %2: das Ergebnis ist womöglich kein Minimum.
Erste Antwort:
%3</translation>
    </message>
    <message>
        <source>The fit converged after %1 iterations.</source>
        <translation>Die Anpassung konvergierte nach %1 Iterationen.</translation>
    </message>
    <message>
        <source>Correlations</source>
        <translation>Korrelationen</translation>
    </message>
    <message>
        <source>95 % interval</source>
        <translation>95-%-Intervall</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Polishing gnuplot&apos;s answer...</source>
        <translation>gnuplots Antwort wird verfeinert...</translation>
    </message>
    <message>
        <source>gnuplot&apos;s fit did not converge; Tabor fits from the start values...</source>
        <translation>gnuplots Anpassung konvergierte nicht; Tabor passt von den Startwerten aus an...</translation>
    </message>
    <message>
        <source>Tabor&apos;s own fit from the start values, step %1...</source>
        <translation>Tabors eigene Anpassung von den Startwerten aus, Schritt %1...</translation>
    </message>
    <message>
        <source>Polishing, step %1...</source>
        <translation>Verfeinerung, Schritt %1...</translation>
    </message>
    <message>
        <source>The fit failed: %1. Tabor&apos;s own fit from the start values did not converge either. The parameters are back at their start values.</source>
        <translation>Die Anpassung schlug fehl: %1. Auch Tabors eigene Anpassung von den Startwerten aus konvergierte nicht. Die Parameter haben wieder ihre Startwerte.</translation>
    </message>
    <message>
        <source>The fit did not converge, nor did Tabor&apos;s own fit from the start values. The parameters are back at their start values.</source>
        <translation>Die Anpassung konvergierte nicht, und auch Tabors eigene Anpassung von den Startwerten aus nicht. Die Parameter haben wieder ihre Startwerte.</translation>
    </message>
    <message>
        <source>The fit was stopped during the polish. The parameters are back at their start values.</source>
        <translation>Die Anpassung wurde während der Verfeinerung angehalten. Die Parameter haben wieder ihre Startwerte.</translation>
    </message>
    <message>
        <source>The fit was stopped after %1 iterations. The parameters are back at their start values.</source>
        <translation>Die Anpassung wurde nach %1 Iterationen angehalten. Die Parameter haben wieder ihre Startwerte.</translation>
    </message>
    <message>
        <source>The fit was stopped before its first iteration. The parameters are back at their start values.</source>
        <translation>Die Anpassung wurde vor ihrer ersten Iteration angehalten. Die Parameter haben wieder ihre Startwerte.</translation>
    </message>
    <message>
        <source>Not trusted: the polish could not lower the sum of squares from gnuplot&apos;s answer, yet it would move the parameters. This is not a minimum.</source>
        <translation>Nicht vertrauenswürdig: Die Verfeinerung konnte die Quadratsumme von gnuplots Antwort aus nicht senken, würde die Parameter aber verschieben. Das ist kein Minimum.</translation>
    </message>
    <message>
        <source>Not trusted: the data do not determine %1.</source>
        <translation>Nicht vertrauenswürdig: Die Daten bestimmen %1 nicht.</translation>
    </message>
    <message>
        <source>Not trusted: a fit restarted from the result lands elsewhere.</source>
        <translation>Nicht vertrauenswürdig: Eine vom Ergebnis aus neu gestartete Anpassung endet anderswo.</translation>
    </message>
    <message>
        <source>Not trusted: the residuals are at the rounding level; the standard errors cannot be trusted.</source>
        <translation>Nicht vertrauenswürdig: Die Residuen liegen auf der Höhe der Rundungsfehler; den Standardfehlern ist nicht zu trauen.</translation>
    </message>
    <message>
        <source>Not trusted: the polish could not evaluate the model: %1.</source>
        <translation>Nicht vertrauenswürdig: Die Verfeinerung konnte das Modell nicht auswerten: %1.</translation>
    </message>
    <message>
        <source>Chi-square: %1
Chi-square per degree of freedom: %2
p-value: %3</source>
        <translation>Chi-Quadrat: %1
Chi-Quadrat je Freiheitsgrad: %2
p-Wert: %3</translation>
    </message>
    <message>
        <source>Sum of squares: %1</source>
        <translation>Quadratsumme: %1</translation>
    </message>
    <message>
        <source>Residuals&apos; RMS: %1
Points: %2
Degrees of freedom: %3
Iterations: %4</source>
        <translation>Effektivwert der Residuen: %1
Punkte: %2
Freiheitsgrade: %3
Iterationen: %4</translation>
    </message>
    <message>
        <source>The intervals are 95 % from Student&apos;s t (t = %1). The standard errors are scaled by the reduced chi-square, as gnuplot gives them, and come from Tabor&apos;s polish of the answer.</source>
        <translation>Die Intervalle sind 95-%-Intervalle nach Students t (t = %1). Die Standardfehler sind wie bei gnuplot mit dem reduzierten Chi-Quadrat skaliert und stammen aus Tabors Verfeinerung der Antwort.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Error column as σ</source>
        <translation>Fehlerspalte als σ</translation>
    </message>
    <message>
        <source>Poisson (σ = √y)</source>
        <translation>Poisson (σ = √y)</translation>
    </message>
    <message>
        <source>X variable:</source>
        <translation>X-Variable:</translation>
    </message>
    <message>
        <source>&amp;Weights:</source>
        <translation>&amp;Gewichte:</translation>
    </message>
    <message>
        <source>Lower bound</source>
        <translation>Untere Grenze</translation>
    </message>
    <message>
        <source>Upper bound</source>
        <translation>Obere Grenze</translation>
    </message>
    <message>
        <source>%1, the form&apos;s Variable X</source>
        <translation>%1, die Variable X des Formulars</translation>
    </message>
    <message>
        <source>The model does not use the X variable %1, so there is nothing to fit it against. Write the model in %1, or set the form&apos;s Variable X to the variable that the model uses.</source>
        <translation>Das Modell verwendet die X-Variable %1 nicht, es gibt also nichts, woran es angepasst werden könnte. Schreiben Sie das Modell in %1, oder setzen Sie die Variable X des Formulars auf die Variable, die das Modell verwendet.</translation>
    </message>
    <message>
        <source>%1 (the curve&apos;s error bars)</source>
        <translation>%1 (die Fehlerbalken der Kurve)</translation>
    </message>
    <message>
        <source>The bound of %1 is not a number: %2</source>
        <translation>Die Grenze von %1 ist keine Zahl: %2</translation>
    </message>
    <message>
        <source>The lower bound of %1 is not below its upper bound.</source>
        <translation>Die untere Grenze von %1 liegt nicht unter ihrer oberen.</translation>
    </message>
    <message>
        <source>Choose the error column that holds σ, or other weights.</source>
        <translation>Wählen Sie die Fehlerspalte, die σ enthält, oder andere Gewichte.</translation>
    </message>
    <message>
        <source>Checking the data for Poisson weights...</source>
        <translation>Die Daten werden für Poisson-Gewichte geprüft...</translation>
    </message>
    <message>
        <source>gnuplot could not read the data: %1</source>
        <translation>gnuplot konnte die Daten nicht lesen: %1</translation>
    </message>
    <message>
        <source>Iteration %1, chi-square %2</source>
        <translation>Iteration %1, Chi-Quadrat %2</translation>
    </message>
    <message numerus="yes">
        <source>Poisson weights (σ = √y) need y above 0. Points with y at or below 0: %n; the first is point %1 of the data, at X = %2 with y = %3.</source>
        <translation>
            <numerusform>Poisson-Gewichte (σ = √y) brauchen y über 0. Punkte mit y bei oder unter 0: %n; der erste ist Punkt %1 der Daten, bei X = %2 mit y = %3.</numerusform>
            <numerusform>Poisson-Gewichte (σ = √y) brauchen y über 0. Punkte mit y bei oder unter 0: %n; der erste ist Punkt %1 der Daten, bei X = %2 mit y = %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Shared</source>
        <translation>Gemeinsam</translation>
    </message>
    <message>
        <source>Several curves...</source>
        <translation>Mehrere Kurven...</translation>
    </message>
    <message>
        <source>Several Curves</source>
        <translation>Mehrere Kurven</translation>
    </message>
    <message>
        <source>&amp;Tick two or more data curves to fit at once:</source>
        <translation>&amp;Zwei oder mehr Datenkurven zum gemeinsamen Anpassen ankreuzen:</translation>
    </message>
    <message>
        <source>Tick two or more curves to fit them at once.</source>
        <translation>Kreuzen Sie zwei oder mehr Kurven an, um sie gemeinsam anzupassen.</translation>
    </message>
    <message>
        <source>Poisson weights are not offered for several curves at once; choose no weights or an error column.</source>
        <translation>Poisson-Gewichte gibt es nicht für mehrere Kurven auf einmal; wählen Sie keine Gewichte oder eine Fehlerspalte.</translation>
    </message>
    <message>
        <source>These curves cannot be fitted at once: %1</source>
        <translation>Diese Kurven lassen sich nicht gemeinsam anpassen: %1</translation>
    </message>
    <message>
        <source>The band, the residuals and the results on the plot are drawn for a fit of one curve; the curves fitted at once are drawn without them.</source>
        <translation>Band, Residuen und Ergebnisse in der Grafik gibt es für die Anpassung einer Kurve; die gemeinsam angepassten Kurven werden ohne sie gezeichnet.</translation>
    </message>
</context>
<context>
    <name>formBuilder</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>formStore</name>
    <message>
        <source>0 or 1</source>
        <translation>0 oder 1</translation>
    </message>
    <message>
        <source>one of the words of its menu or dialog</source>
        <translation>eines der Wörter seines Menüs oder Dialogs</translation>
    </message>
    <message>
        <source>a text of at most 32767 characters</source>
        <translation>einen Text von höchstens 32767 Zeichen</translation>
    </message>
    <message>
        <source>one expression: no ; # or backslash outside its quotes, every quote closed, no bracket closed that it did not open</source>
        <translation>einen Ausdruck: kein ; # oder Backslash außerhalb seiner Anführungszeichen, jedes Anführungszeichen geschlossen, keine Klammer geschlossen, die er nicht geöffnet hat</translation>
    </message>
    <message>
        <source>the choices of the Curves dialog</source>
        <translation>die Auswahl des Kurven-Dialogs</translation>
    </message>
    <message>
        <source>a number such as 0.8, with a point, or nothing</source>
        <translation>eine Zahl wie 0.8, mit Punkt, oder nichts</translation>
    </message>
    <message>
        <source>a name such as t, or nothing</source>
        <translation>einen Namen wie t, oder nichts</translation>
    </message>
    <message>
        <source>a column&apos;s number</source>
        <translation>die Nummer einer Spalte</translation>
    </message>
    <message>
        <source>columns&apos; numbers between commas</source>
        <translation>Spaltennummern zwischen Kommas</translation>
    </message>
    <message>
        <source>a terminal of the Terminal menu with the options its dialog gives</source>
        <translation>ein Terminal des Terminal-Menüs mit den Optionen, die sein Dialog gibt</translation>
    </message>
    <message>
        <source>the choices of the Axes and Key dialog</source>
        <translation>die Auswahl des Dialogs Achsen und Legende</translation>
    </message>
    <message>
        <source>break or bridge</source>
        <translation>break oder bridge</translation>
    </message>
    <message>
        <source>name=value entries between semicolons</source>
        <translation>Einträge name=Wert zwischen Semikolons</translation>
    </message>
    <message>
        <source>the numbers of a fit&apos;s figure</source>
        <translation>die Zahlen der Abbildung einer Anpassung</translation>
    </message>
    <message>
        <source>name=number entries between semicolons, with a point</source>
        <translation>Einträge name=Zahl zwischen Semikolons, mit Punkt</translation>
    </message>
    <message>
        <source>two whole numbers between a comma</source>
        <translation>zwei ganze Zahlen mit einem Komma dazwischen</translation>
    </message>
    <message>
        <source>a whole number, or nothing</source>
        <translation>eine ganze Zahl oder nichts</translation>
    </message>
    <message>
        <source>name=low:high entries between semicolons, numbers with a point</source>
        <translation>Einträge Name=untere:obere zwischen Semikolons, Zahlen mit Punkt</translation>
    </message>
    <message>
        <source>names between semicolons</source>
        <translation>Namen zwischen Semikolons</translation>
    </message>
    <message>
        <source>name=value error low high entries between semicolons, with a point</source>
        <translation>Einträge Name=Wert Fehler untere obere zwischen Semikolons, mit Punkt</translation>
    </message>
    <message>
        <source>the choices of the Panels dialog</source>
        <translation>die Wahl des Dialogs Teilbilder</translation>
    </message>
    <message>
        <source>whole numbers between semicolons, or nothing</source>
        <translation>ganze Zahlen zwischen Semikolons oder nichts</translation>
    </message>
</context>
<context>
    <name>formUndo</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
</context>
<context>
    <name>gnuplotMonitor</name>
    <message>
        <source>gnuplot has read everything that waited for it.
</source>
        <translation>gnuplot hat alles gelesen, was auf es wartete.
</translation>
    </message>
    <message>
        <source>%1 bytes wait for gnuplot to read them.
</source>
        <translation>%1 Bytes warten darauf, dass gnuplot sie liest.
</translation>
    </message>
</context>
<context>
    <name>latexEmtexOp</name>
    <message>
        <source>LaTeX/EmTeX Options</source>
        <translation>LaTeX/EmTeX-Optionen</translation>
    </message>
</context>
<context>
    <name>latexEmtexOpData</name>
    <message>
        <source>Font:</source>
        <translation>Schrift:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Other:</source>
        <translation>Andere:</translation>
    </message>
</context>
<context>
    <name>messageConsole</name>
    <message>
        <source>Tabor Messages</source>
        <translation>Tabor-Meldungen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>… (%1 bytes more)</source>
        <translation>… (%1 Bytes mehr)</translation>
    </message>
</context>
<context>
    <name>numericField</name>
    <message>
        <source>Only digits are taken here: a whole number, without separators.</source>
        <translation>Hier gelten nur Ziffern: eine ganze Zahl, ohne Trennzeichen.</translation>
    </message>
    <message>
        <source>Only digits, one decimal sign (a point or a comma) and cm or in are taken here.</source>
        <translation>Hier gelten nur Ziffern, ein Dezimalzeichen (Punkt oder Komma) und cm oder in.</translation>
    </message>
    <message>
        <source>Only digits and one decimal sign (a point or a comma) are taken here.</source>
        <translation>Hier gelten nur Ziffern und ein Dezimalzeichen (Punkt oder Komma).</translation>
    </message>
    <message>
        <source>One decimal sign only, a point or a comma: thousands take no separator.</source>
        <translation>Nur ein Dezimalzeichen, Punkt oder Komma: Tausender ohne Trennzeichen.</translation>
    </message>
    <message>
        <source>At most one digit after the decimal sign.</source>
        <translation>Höchstens eine Ziffer nach dem Dezimalzeichen.</translation>
    </message>
    <message>
        <source>At most %1 digits after the decimal sign.</source>
        <translation>Höchstens %1 Ziffern nach dem Dezimalzeichen.</translation>
    </message>
    <message>
        <source>At most %1.</source>
        <translation>Höchstens %1.</translation>
    </message>
    <message>
        <source>At least %1.</source>
        <translation>Mindestens %1.</translation>
    </message>
</context>
<context>
    <name>panelsDialog</name>
    <message>
        <source>One panel</source>
        <translation>Ein Teilbild</translation>
    </message>
    <message>
        <source>Two stacked</source>
        <translation>Zwei übereinander</translation>
    </message>
    <message>
        <source>Two side by side</source>
        <translation>Zwei nebeneinander</translation>
    </message>
    <message>
        <source>Two by two</source>
        <translation>Zwei mal zwei</translation>
    </message>
    <message>
        <source>Three stacked</source>
        <translation>Drei übereinander</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Teilbilder</translation>
    </message>
</context>
<context>
    <name>panelsDialogData</name>
    <message>
        <source>&amp;Layout:</source>
        <translation>&amp;Anordnung:</translation>
    </message>
    <message>
        <source>Shared &amp;X axis</source>
        <translation>Gemeinsame &amp;X-Achse</translation>
    </message>
    <message>
        <source>Stacked panels without a gap between them; only the bottom one shows the X tick labels and label</source>
        <translation>Übereinander ohne Abstand; nur das unterste zeigt die Teilstrichbeschriftung und die Beschriftung der X-Achse</translation>
    </message>
    <message>
        <source>Panel l&amp;etters</source>
        <translation>&amp;Buchstaben der Teilbilder</translation>
    </message>
    <message>
        <source>(a), (b), ... in the top left corner of each panel</source>
        <translation>(a), (b), ... in der linken oberen Ecke jedes Teilbilds</translation>
    </message>
    <message>
        <source>Each curve chooses its panel in the Curves dialog.</source>
        <translation>Jede Kurve wählt ihr Teilbild im Dialog Kurven.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbre&amp;chen</translation>
    </message>
</context>
<context>
    <name>pbmOp</name>
    <message>
        <source>PBM Options</source>
        <translation>PBM-Optionen</translation>
    </message>
</context>
<context>
    <name>pbmOpData</name>
    <message>
        <source>Font size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Colormode:</source>
        <translation>Farbmodus:</translation>
    </message>
    <message>
        <source>Horizontal Size:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Vertical Size:</source>
        <translation>Höhe:</translation>
    </message>
</context>
<context>
    <name>plotExporter</name>
    <message>
        <source>%1 × %2 pixels at %3 dpi</source>
        <translation>%1 × %2 Pixel bei %3 dpi</translation>
    </message>
    <message>
        <source>%1 × %2 %3</source>
        <translation>%1 × %2 %3</translation>
    </message>
    <message>
        <source>Exported %1: %2, %3, %4.
</source>
        <translation>%1 wurde exportiert: %2, %3, %4.
</translation>
    </message>
    <message>
        <source>%1 not written.
</source>
        <translation>%1 wurde nicht geschrieben.
</translation>
    </message>
    <message>
        <source>the file gnuplot wrote is cut short; is the disk full?</source>
        <translation>die Datei, die gnuplot schrieb, ist abgeschnitten; ist der Datenträger voll?</translation>
    </message>
    <message>
        <source>%1 not written: %2.
</source>
        <translation>%1 wurde nicht geschrieben: %2.
</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>angehalten</translation>
    </message>
</context>
<context>
    <name>previewWindow</name>
    <message>
        <source>Tabor Preview</source>
        <translation>Tabor-Vorschau</translation>
    </message>
    <message>
        <source>As &amp;exported</source>
        <translation>Wie e&amp;xportiert</translation>
    </message>
    <message>
        <source>Draw at the size and font size of the last export, scaled to fit</source>
        <translation>In der Größe und Schriftgröße des letzten Exports zeichnen, eingepasst</translation>
    </message>
    <message>
        <source>The preview&apos;s gnuplot did not finish the picture in %1 s and was replaced.</source>
        <translation>Das gnuplot der Vorschau hat das Bild nicht in %1 s fertiggestellt und wurde ersetzt.</translation>
    </message>
    <message>
        <source>The preview&apos;s gnuplot could not be started.</source>
        <translation>Das gnuplot der Vorschau konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Not run here, since only settings of the look and definitions are: %1</source>
        <translation>Hier nicht ausgeführt, da hier nur Einstellungen des Aussehens und Definitionen laufen: %1</translation>
    </message>
    <message>
        <source>In panels the pointer reads each panel&apos;s own axes; the wheel, a drag and a rectangle change X alone, and Control does not snap to points.</source>
        <translation>In Feldern liest der Zeiger die Achsen des Feldes, über dem er steht; Mausrad, Ziehen und Rechteck ändern nur X, und Strg rastet nicht an Punkten ein.</translation>
    </message>
    <message>
        <source>Added curve %1</source>
        <translation>Hinzugefügte Kurve %1</translation>
    </message>
    <message>
        <source>it could reach the shell</source>
        <translation>sie die Shell erreichen könnte</translation>
    </message>
    <message>
        <source>it names a file</source>
        <translation>sie eine Datei nennt</translation>
    </message>
    <message>
        <source>it holds a command of its own</source>
        <translation>sie einen eigenen Befehl enthält</translation>
    </message>
    <message>
        <source>%1 is not drawn here, since %2.</source>
        <translation>%1 wird hier nicht gezeichnet, da %2.</translation>
    </message>
    <message>
        <source>The preview&apos;s gnuplot ended; a new one draws the next picture.</source>
        <translation>Das gnuplot der Vorschau hat sich beendet; ein neues zeichnet das nächste Bild.</translation>
    </message>
    <message>
        <source>x = %1   y = %2</source>
        <translation>x = %1   y = %2</translation>
    </message>
    <message>
        <source>   y2 = %1</source>
        <translation>   y2 = %1</translation>
    </message>
    <message>
        <source>%1: x = %2   y = %3</source>
        <translation>%1: x = %2   y = %3</translation>
    </message>
    <message>
        <source>%1: x = %2   y2 = %3</source>
        <translation>%1: x = %2   y2 = %3</translation>
    </message>
    <message>
        <source>No point drawn here</source>
        <translation>Hier ist kein Punkt gezeichnet</translation>
    </message>
    <message>
        <source>Back one zoom step</source>
        <translation>Einen Zoomschritt zurück</translation>
    </message>
    <message>
        <source>Forward one zoom step</source>
        <translation>Einen Zoomschritt vor</translation>
    </message>
    <message>
        <source>%1 is drawn from one point in %2; Plot and Export draw every point.</source>
        <translation>%1 wird aus einem von %2 Punkten gezeichnet; Plot und Export zeichnen jeden Punkt.</translation>
    </message>
    <message numerus="yes">
        <source>%n data files are drawn from some of their points only, the largest from one point in %1; Plot and Export draw every point.</source>
        <translation>
            <numerusform>%n Datendatei wird nur aus einem Teil ihrer Punkte gezeichnet, die größte aus einem von %1 Punkten; Plot und Export zeichnen jeden Punkt.</numerusform>
            <numerusform>%n Datendateien werden nur aus einem Teil ihrer Punkte gezeichnet, die größte aus einem von %1 Punkten; Plot und Export zeichnen jeden Punkt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is so large that reading it alone makes the preview slow.</source>
        <translation>%1 ist so groß, dass schon das Lesen der Datei die Vorschau langsam macht.</translation>
    </message>
    <message>
        <source>This system&apos;s kernel offers no Landlock sandbox: the preview&apos;s gnuplot is kept from running programs and writing files by Tabor&apos;s checks of what it is sent alone.</source>
        <translation>Der Kernel dieses Systems bietet keine Landlock-Sandbox: Nur Tabors Prüfung dessen, was es erhält, hält das gnuplot der Vorschau davon ab, Programme auszuführen und Dateien zu schreiben.</translation>
    </message>
    <message>
        <source>The gnuplot found, %1, is no program the sandbox can hold (a script may run any other): the preview&apos;s gnuplot is kept from running programs and writing files by Tabor&apos;s checks of what it is sent alone.</source>
        <translation>Das gefundene gnuplot, %1, ist kein Programm, das die Sandbox halten kann (ein Skript kann jedes andere ausführen): Nur Tabors Prüfung dessen, was es erhält, hält das gnuplot der Vorschau davon ab, Programme auszuführen und Dateien zu schreiben.</translation>
    </message>
</context>
<context>
    <name>psOpt</name>
    <message>
        <source>Postscript Options</source>
        <translation>Postscript-Optionen</translation>
    </message>
</context>
<context>
    <name>psOptData</name>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Dashed:</source>
        <translation>Linien:</translation>
    </message>
    <message>
        <source>Font name:</source>
        <translation>Schriftart:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>Horizontal Size:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Vertical size:</source>
        <translation>Höhe:</translation>
    </message>
</context>
<context>
    <name>rawGnu</name>
    <message>
        <source>Raw Gnuplot Command</source>
        <translation>Gnuplot-Befehl</translation>
    </message>
</context>
<context>
    <name>sessions</name>
    <message>
        <source>a line of this data block begins with the word that ends it</source>
        <translation>eine Zeile dieses Datenblocks beginnt mit dem Wort, das ihn beendet</translation>
    </message>
    <message>
        <source>Save Session with Data</source>
        <translation>Sitzung mit Daten speichern</translation>
    </message>
    <message>
        <source>the data file %1 is not there</source>
        <translation>die Datendatei %1 ist nicht da</translation>
    </message>
    <message>
        <source>its data files take more than the %1 MiB that a session may hold</source>
        <translation>ihre Datendateien belegen mehr als die %1 MiB, die eine Sitzung enthalten darf</translation>
    </message>
    <message>
        <source>the data file %1 cannot be read: %2</source>
        <translation>die Datendatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the data file %1 is not text</source>
        <translation>die Datendatei %1 ist kein Text</translation>
    </message>
    <message>
        <source>The session could not be saved with its data to %1: %2.</source>
        <translation>Die Sitzung konnte nicht mit ihren Daten unter %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The session could not be saved to %1: %2.</source>
        <translation>Die Sitzung konnte nicht unter %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The session could not be saved to %1: it would take %2 MiB, and a session may take at most %3 MiB.</source>
        <translation>Die Sitzung konnte nicht unter %1 gespeichert werden: Sie würde %2 MiB belegen, und eine Sitzung darf höchstens %3 MiB belegen.</translation>
    </message>
    <message>
        <source>%1 was written by Tabor %2, a later version than this one (%3): what this Tabor does not know of it is left out and named.</source>
        <translation>%1 wurde von Tabor %2 geschrieben, einer neueren Version als dieser (%3): Was dieses Tabor davon nicht kennt, wird ausgelassen und genannt.</translation>
    </message>
    <message>
        <source>Its figure is not drawn again, since part of the session was left out; Plot draws what was opened.</source>
        <translation>Ihre Grafik wird nicht neu gezeichnet, da ein Teil der Sitzung ausgelassen wurde; Plot zeichnet, was geöffnet wurde.</translation>
    </message>
    <message>
        <source>Its figure is not drawn again, since a data file is missing; Plot draws it once the file is there.</source>
        <translation>Ihre Grafik wird nicht neu gezeichnet, da eine Datendatei fehlt; Plot zeichnet sie, sobald die Datei da ist.</translation>
    </message>
    <message>
        <source>The data the session holds for %1 could not be written to %2: %3</source>
        <translation>Die Daten, die die Sitzung für %1 enthält, konnten nicht nach %2 geschrieben werden: %3</translation>
    </message>
    <message>
        <source>%1: the data file %2 is not there; it was looked for at %3. The form keeps its name.</source>
        <translation>%1: Die Datendatei %2 ist nicht da; sie wurde unter %3 gesucht. Das Formular behält ihren Namen.</translation>
    </message>
    <message>
        <source>Tabor</source>
        <translation>Tabor</translation>
    </message>
    <message>
        <source>gnuplot scripts (*.gp);;All files (*)</source>
        <translation>gnuplot-Skripte (*.gp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>this is not a Tabor session</source>
        <translation>dies ist keine Tabor-Sitzung</translation>
    </message>
    <message>
        <source>the session is written in format %1 of a later Tabor; this one reads format %2</source>
        <translation>die Sitzung ist im Format %1 eines neueren Tabor geschrieben; dieses liest Format %2</translation>
    </message>
    <message>
        <source>this line is not one of a Tabor session</source>
        <translation>diese Zeile gehört nicht zu einer Tabor-Sitzung</translation>
    </message>
    <message>
        <source>the text of %1 is not well formed</source>
        <translation>der Text von %1 ist nicht wohlgeformt</translation>
    </message>
    <message>
        <source>%1 is set a second time</source>
        <translation>%1 wird ein zweites Mal gesetzt</translation>
    </message>
    <message>
        <source>the session ends before its end line; it is cut short</source>
        <translation>die Sitzung endet vor ihrer Schlusszeile; sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>something follows the end of the session</source>
        <translation>nach dem Ende der Sitzung folgt noch etwas</translation>
    </message>
    <message>
        <source>Open Session</source>
        <translation>Sitzung öffnen</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Sitzung speichern</translation>
    </message>
    <message>
        <source>The session could not be saved to %1: %2</source>
        <translation>Die Sitzung konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>The session was saved to %1.</source>
        <translation>Die Sitzung wurde in %1 gespeichert.</translation>
    </message>
    <message>
        <source>The session %1 cannot be read: %2</source>
        <translation>Die Sitzung %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 is too large to be a Tabor session.</source>
        <translation>%1 ist zu groß für eine Tabor-Sitzung.</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>%1 in the form: %2</source>
        <translation>%1 im Formular: %2</translation>
    </message>
    <message>
        <source>The session %1 was opened.</source>
        <translation>Die Sitzung %1 wurde geöffnet.</translation>
    </message>
    <message>
        <source>None of its raw commands was sent.</source>
        <translation>Keiner ihrer Gnuplot-Befehle wurde gesendet.</translation>
    </message>
    <message>
        <source>These parts of its form start as new instead: %1.</source>
        <translation>Diese Teile ihres Formulars beginnen stattdessen neu: %1.</translation>
    </message>
    <message>
        <source>This session holds commands that can start programs or reach the shell:</source>
        <translation>Diese Sitzung enthält Befehle, die Programme starten oder die Shell erreichen können:</translation>
    </message>
    <message>
        <source>Send them to gnuplot?</source>
        <translation>Sollen sie an gnuplot gesendet werden?</translation>
    </message>
    <message>
        <source>The session %1 is no longer there; it is taken off Recent Sessions.</source>
        <translation>Die Sitzung %1 gibt es nicht mehr; sie wird aus „Letzte Sitzungen“ entfernt.</translation>
    </message>
    <message>
        <source>%1, line %2: %3 is not a setting of this Tabor&apos;s sessions (a later Tabor may have written it); it is left out.</source>
        <translation>%1, Zeile %2: %3 ist keine Einstellung der Sitzungen dieses Tabor (ein späterer Tabor mag sie geschrieben haben); sie wird weggelassen.</translation>
    </message>
    <message>
        <source>the form cannot take this value of %1.</source>
        <translation>Das Formular kann diesen Wert von %1 nicht aufnehmen.</translation>
    </message>
    <message>
        <source>the form cannot take this value of %1: it takes %2.</source>
        <translation>Das Formular kann diesen Wert von %1 nicht aufnehmen: es nimmt %2.</translation>
    </message>
    <message>
        <source>%1, line %2: %3 Nothing of the session was opened.</source>
        <translation>%1, Zeile %2: %3 Nichts von der Sitzung wurde geöffnet.</translation>
    </message>
</context>
<context>
    <name>sizeOp</name>
    <message>
        <source>Plot Size</source>
        <translation>Plotgröße</translation>
    </message>
</context>
<context>
    <name>sizeOpData</name>
    <message>
        <source>Horizontal Size:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Vertical Size:</source>
        <translation>Höhe:</translation>
    </message>
</context>
<context>
    <name>taborMain</name>
    <message>
        <source>The installed gnuplot does not provide this terminal</source>
        <translation>Das installierte gnuplot bietet dieses Terminal nicht an</translation>
    </message>
    <message>
        <source>row number</source>
        <translation>Zeilennummer</translation>
    </message>
    <message>
        <source>row number, labelled by %1</source>
        <translation>Zeilennummer, beschriftet mit %1</translation>
    </message>
    <message>
        <source>X: %1
Y: %2</source>
        <translation>X: %1
Y: %2</translation>
    </message>
    <message>
        <source>Z: %1</source>
        <translation>Z: %1</translation>
    </message>
    <message>
        <source>The form of the last run was restored.</source>
        <translation>Das Formular des letzten Laufs wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>The settings file %1 holds what the form cannot take; left out: %2.</source>
        <translation>Die Einstellungsdatei %1 enthält, was das Formular nicht aufnehmen kann; weggelassen: %2.</translation>
    </message>
    <message>
        <source>Tabor</source>
        <translation>Tabor</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>fit: %1</source>
        <translation>Anpassung: %1</translation>
    </message>
    <message>
        <source>Use in Plot</source>
        <translation>Im Plot verwenden</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Data File</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>Replot When File Changes</source>
        <translation>Bei Dateiänderung neu plotten</translation>
    </message>
    <message>
        <source>Export Settings</source>
        <translation>Export-Einstellungen</translation>
    </message>
    <message>
        <source>Plot Size</source>
        <translation>Plotgröße</translation>
    </message>
    <message>
        <source>Reset Size</source>
        <translation>Größe zurücksetzen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Reset Output</source>
        <translation>Ausgabe zurücksetzen</translation>
    </message>
    <message>
        <source>Axes and Key</source>
        <translation>Achsen und Legende</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Teilbilder</translation>
    </message>
</context>
<context>
    <name>taborMainData</name>
    <message>
        <source>Save Session &amp;with Data...</source>
        <translation>Sitzung mit &amp;Daten speichern...</translation>
    </message>
    <message>
        <source>&amp;Points</source>
        <translation>&amp;Punkte</translation>
    </message>
    <message>
        <source>&amp;Lines</source>
        <translation>&amp;Linien</translation>
    </message>
    <message>
        <source>Li&amp;nespoints</source>
        <translation>Linien &amp;mit Punkten</translation>
    </message>
    <message>
        <source>&amp;Impulses</source>
        <translation>&amp;Impulse</translation>
    </message>
    <message>
        <source>&amp;Dots</source>
        <translation>Pün&amp;ktchen</translation>
    </message>
    <message>
        <source>S&amp;teps</source>
        <translation>&amp;Stufen</translation>
    </message>
    <message>
        <source>&amp;Errorbars</source>
        <translation>&amp;Fehlerbalken</translation>
    </message>
    <message>
        <source>&amp;Boxes</source>
        <translation>&amp;Balken</translation>
    </message>
    <message>
        <source>&amp;2D</source>
        <translation>&amp;2D</translation>
    </message>
    <message>
        <source>&amp;3D</source>
        <translation>&amp;3D</translation>
    </message>
    <message>
        <source>Tabor</source>
        <translation>Tabor</translation>
    </message>
    <message>
        <source>Could not open pipe to Gnuplot!
Application will now exit</source>
        <translation>Die Verbindung zu Gnuplot lässt sich nicht öffnen!
Das Programm wird jetzt beendet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Plot</source>
        <translation>Plotten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>Variable X:</source>
        <translation>Variable X:</translation>
    </message>
    <message>
        <source>Start:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>End:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Variable Y:</source>
        <translation>Variable Y:</translation>
    </message>
    <message>
        <source>Variable Z:</source>
        <translation>Variable Z:</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>X Label:</source>
        <translation>X-Titel:</translation>
    </message>
    <message>
        <source>Y Label:</source>
        <translation>Y-Titel:</translation>
    </message>
    <message>
        <source>Z Label:</source>
        <translation>Z-Titel:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>Terminal:</source>
        <translation>Terminal:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>&amp;Raw Gnu</source>
        <translation>&amp;Gnuplot-Befehl</translation>
    </message>
    <message>
        <source>&amp;Plot</source>
        <translation>&amp;Plotten</translation>
    </message>
    <message>
        <source>&amp;Messages</source>
        <translation>&amp;Meldungen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>F&amp;ile</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>F&amp;unction</source>
        <translation>&amp;Funktion</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Stil</translation>
    </message>
    <message>
        <source>&amp;Plot Type</source>
        <translation>&amp;Plotart</translation>
    </message>
    <message>
        <source>&amp;Terminal</source>
        <translation>&amp;Terminal</translation>
    </message>
    <message>
        <source>&amp;Output</source>
        <translation>&amp;Ausgabe</translation>
    </message>
    <message>
        <source>&amp;Reset Output</source>
        <translation>Ausgabe &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Plot S&amp;ize</source>
        <translation>Plot&amp;größe</translation>
    </message>
    <message>
        <source>Reset Si&amp;ze</source>
        <translation>Größe zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Data File...</source>
        <translation>&amp;Datendatei...</translation>
    </message>
    <message>
        <source>Replot When File &amp;Changes</source>
        <translation>Bei Dateiänderung &amp;neu plotten</translation>
    </message>
    <message>
        <source>A&amp;xes and Key...</source>
        <translation>A&amp;chsen und Legende...</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Open Sess&amp;ion...</source>
        <translation>Sitzung ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Sa&amp;ve Session...</source>
        <translation>Sitzung spei&amp;chern...</translation>
    </message>
    <message>
        <source>Re&amp;cent Sessions</source>
        <translation>Le&amp;tzte Sitzungen</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Weitere</translation>
    </message>
    <message>
        <source>S&amp;top gnuplot</source>
        <translation>gnuplot &amp;anhalten</translation>
    </message>
    <message>
        <source>C&amp;urves...</source>
        <translation>K&amp;urven...</translation>
    </message>
    <message>
        <source>&amp;Fit...</source>
        <translation>&amp;Anpassen...</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Pa&amp;nels...</source>
        <translation>Te&amp;ilbilder...</translation>
    </message>
</context>
<context>
    <name>figureOptionsDialog</name>
    <message>
        <source>Histogram Options</source>
        <translation>Histogramm-Optionen</translation>
    </message>
    <message>
        <source>Freedman–Diaconis rule: width 2 IQR / n^(1/3), from gnuplot&apos;s statistics</source>
        <translation>Freedman–Diaconis-Regel: Breite 2 IQR / n^(1/3), aus gnuplots Statistik</translation>
    </message>
    <message>
        <source>By count</source>
        <translation>Nach Anzahl</translation>
    </message>
    <message>
        <source>By width</source>
        <translation>Nach Breite</translation>
    </message>
    <message>
        <source>&amp;Bins:</source>
        <translation>&amp;Klassen:</translation>
    </message>
    <message>
        <source>&amp;Count:</source>
        <translation>An&amp;zahl:</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>Counts</source>
        <translation>Anzahlen</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>&amp;Normalised as:</source>
        <translation>&amp;Normiert als:</translation>
    </message>
    <message>
        <source>none: each value counts once</source>
        <translation>keine: jeder Wert zählt einmal</translation>
    </message>
    <message>
        <source>W&amp;eights column:</source>
        <translation>Gewichts&amp;spalte:</translation>
    </message>
    <message>
        <source>Boxes</source>
        <translation>Kästen</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Stufen</translation>
    </message>
    <message>
        <source>&amp;Drawn as:</source>
        <translation>Gezeichnet a&amp;ls:</translation>
    </message>
    <message>
        <source>Bar Chart Options</source>
        <translation>Balkendiagramm-Optionen</translation>
    </message>
    <message>
        <source>the file&apos;s column of text</source>
        <translation>die Textspalte der Datei</translation>
    </message>
    <message>
        <source>&amp;Labels column:</source>
        <translation>&amp;Beschriftungsspalte:</translation>
    </message>
    <message>
        <source>the curve&apos;s Y column; or several: 2 3 4</source>
        <translation>die Y-Spalte der Kurve; oder mehrere: 2 3 4</translation>
    </message>
    <message>
        <source>&amp;Value columns:</source>
        <translation>&amp;Wertspalten:</translation>
    </message>
    <message>
        <source>Clustered</source>
        <translation>Gruppiert</translation>
    </message>
    <message>
        <source>Stacked</source>
        <translation>Gestapelt</translation>
    </message>
    <message>
        <source>&amp;Arrangement:</source>
        <translation>Anor&amp;dnung:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Error bars are drawn on clustered bars only</source>
        <translation>Fehlerbalken werden nur an gruppierten Balken gezeichnet</translation>
    </message>
    <message>
        <source>&amp;Error column:</source>
        <translation>&amp;Fehlerspalte:</translation>
    </message>
    <message>
        <source>Box Plot Options</source>
        <translation>Boxplot-Optionen</translation>
    </message>
    <message>
        <source>none: one box of all values</source>
        <translation>keine: eine Box aller Werte</translation>
    </message>
    <message>
        <source>&amp;Groups from the labels of column:</source>
        <translation>&amp;Gruppen aus den Beschriftungen der Spalte:</translation>
    </message>
    <message>
        <source>Band Options</source>
        <translation>Band-Optionen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Heat Map Options</source>
        <translation>Heatmap-Optionen</translation>
    </message>
    <message>
        <source>gnuplot&apos;s default</source>
        <translation>gnuplots Vorgabe</translation>
    </message>
    <message>
        <source>Viridis</source>
        <translation>Viridis</translation>
    </message>
    <message>
        <source>Blue, white, red: signed data, white at 0</source>
        <translation>Blau, weiß, rot: Daten mit Vorzeichen, weiß bei 0</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>&amp;Palette:</source>
        <translation>&amp;Palette:</translation>
    </message>
    <message>
        <source>Colour box &amp;label:</source>
        <translation>Farbskalen&amp;beschriftung:</translation>
    </message>
    <message>
        <source>Contour Lines Options</source>
        <translation>Höhenlinien-Optionen</translation>
    </message>
    <message>
        <source>gnuplot&apos;s choice; or levels: -1; 0; 2,5</source>
        <translation>gnuplots Wahl; oder Höhen: -1; 0; 2,5</translation>
    </message>
    <message>
        <source>gnuplot&apos;s choice; or levels: -1, 0, 2.5</source>
        <translation>gnuplots Wahl; oder Höhen: -1, 0, 2.5</translation>
    </message>
    <message>
        <source>Numbers between blanks or semicolons, with a decimal comma or point</source>
        <translation>Zahlen zwischen Leerzeichen oder Semikolons, mit Dezimalkomma oder -punkt</translation>
    </message>
    <message>
        <source>Numbers between blanks or commas, with a decimal point</source>
        <translation>Zahlen zwischen Leerzeichen oder Kommas, mit Dezimalpunkt</translation>
    </message>
    <message>
        <source>“%1” is no number: type the levels as numbers between blanks or semicolons, such as -1; 0; 2,5.</source>
        <translation>„%1“ ist keine Zahl: geben Sie die Höhen als Zahlen zwischen Leerzeichen oder Semikolons ein, etwa -1; 0; 2,5.</translation>
    </message>
    <message>
        <source>“%1” is no number: type the levels as numbers between blanks or commas, such as -1, 0, 2.5.</source>
        <translation>„%1“ ist keine Zahl: geben Sie die Höhen als Zahlen zwischen Leerzeichen oder Kommas ein, etwa -1, 0, 2.5.</translation>
    </message>
    <message>
        <source>The form&apos;s data file is read as a matrix when Options &gt; Data File says so</source>
        <translation>Die Datendatei des Formulars wird als Matrix gelesen, wenn Optionen &gt; Datendatei es sagt</translation>
    </message>
    <message>
        <source>&amp;Levels:</source>
        <translation>&amp;Höhen:</translation>
    </message>
    <message>
        <source>La&amp;bel each line with its level</source>
        <translation>Jede Linie mit ihrer Höhe &amp;beschriften</translation>
    </message>
    <message>
        <source>Read as a &amp;matrix of Z values</source>
        <translation>Als &amp;Matrix von Z-Werten lesen</translation>
    </message>
    <message>
        <source>Each line a row of the grid, each number a Z value; rows of numbers of equal length are columns of x y z too, so only you can tell</source>
        <translation>Jede Zeile eine Gitterzeile, jede Zahl ein Z-Wert; gleich lange Zahlenzeilen sind auch x-y-z-Spalten, nur Sie wissen es</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Gitter:</translation>
    </message>
    <message>
        <source>the column after Y</source>
        <translation>die Spalte nach Y</translation>
    </message>
    <message>
        <source>&amp;Z column:</source>
        <translation>&amp;Z-Spalte:</translation>
    </message>
</context>
</TS>
