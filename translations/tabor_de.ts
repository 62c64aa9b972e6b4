<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
        <source>Tabor</source>
        <translation>Tabor</translation>
    </message>
    <message>
        <source>The installed gnuplot does not provide this terminal</source>
        <translation>Das installierte gnuplot bietet dieses Terminal nicht an</translation>
    </message>
</context>
<context>
    <name>taborMainData</name>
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
</context>
</TS>
