<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="de_DE">
<context>
    <name>AntennaWindow</name>
    <message>
        <source>NEC-Deck öffnen</source>
        <translation>Open NEC deck</translation>
    </message>
    <message>
        <source>NEC-2-Deck (*.nec);;Alle Dateien (*)</source>
        <translation>NEC-2 deck (*.nec);;All files (*)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Antenne</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source>Form:</source>
        <translation>Shape:</translation>
    </message>
    <message>
        <source>Dipol, Doublet (mittig gespeist)</source>
        <translation>Dipole, doublet (centre-fed)</translation>
    </message>
    <message>
        <source>Inverted V</source>
        <translation>Inverted V</translation>
    </message>
    <message>
        <source>Vertikal mit Radials</source>
        <translation>Vertical with radials</translation>
    </message>
    <message>
        <source>Eigenes NEC-2-Deck</source>
        <translation>Own NEC-2 deck</translation>
    </message>
    <message>
        <source>Strahler / m:</source>
        <translation>Radiator / m:</translation>
    </message>
    <message>
        <source>Länge gesamt / m:</source>
        <translation>Total length / m:</translation>
    </message>
    <message>
        <source>Fußpunkt / m:</source>
        <translation>Base / m:</translation>
    </message>
    <message>
        <source>Spitze / m:</source>
        <translation>Apex / m:</translation>
    </message>
    <message>
        <source>Höhe / m:</source>
        <translation>Height / m:</translation>
    </message>
    <message>
        <source>Winkel der Schenkel / °:</source>
        <translation>Angle of the legs / °:</translation>
    </message>
    <message>
        <source>Radials:</source>
        <translation>Radials:</translation>
    </message>
    <message>
        <source>Radiallänge / m:</source>
        <translation>Radial length / m:</translation>
    </message>
    <message>
        <source>Draht / mm:</source>
        <translation>Wire / mm:</translation>
    </message>
    <message>
        <source>Kupfer</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Kupfer auf Stahl</source>
        <translation>Copper-clad steel</translation>
    </message>
    <message>
        <source>Boden:</source>
        <translation>Ground:</translation>
    </message>
    <message>
        <source>Mittel (εr 13, 0.005 S/m)</source>
        <translation>Average (εr 13, 0.005 S/m)</translation>
    </message>
    <message>
        <source>Schlecht (εr 5, 0.001 S/m)</source>
        <translation>Poor (εr 5, 0.001 S/m)</translation>
    </message>
    <message>
        <source>Gut (εr 20, 0.0303 S/m)</source>
        <translation>Good (εr 20, 0.0303 S/m)</translation>
    </message>
    <message>
        <source>Meerwasser (εr 81, 5 S/m)</source>
        <translation>Sea water (εr 81, 5 S/m)</translation>
    </message>
    <message>
        <source>Ideal leitend</source>
        <translation>Perfect</translation>
    </message>
    <message>
        <source>Freiraum (kein Boden)</source>
        <translation>Free space (no ground)</translation>
    </message>
    <message>
        <source>Eigener: εr, σ / S/m</source>
        <translation>Own: εr, σ / S/m</translation>
    </message>
    <message>
        <source>Länge der Hauptleitung von, bis, Schritt / m:</source>
        <translation>Main run&apos;s length from, to, step / m:</translation>
    </message>
    <message>
        <source>Berechnen (NEC-2)</source>
        <translation>Compute (NEC-2)</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>f / MHz</source>
        <translation>f / MHz</translation>
    </message>
    <message>
        <source>R / Ω</source>
        <translation>R / Ω</translation>
    </message>
    <message>
        <source>X / Ω</source>
        <translation>X / Ω</translation>
    </message>
    <message>
        <source>Noch nicht berechnet: &quot;Berechnen&quot; rechnet die Antenne mit nec2c auf den angekreuzten Bändern.</source>
        <translation>Not computed yet: &quot;Compute&quot; computes the antenna with nec2c on the bands ticked.</translation>
    </message>
    <message>
        <source>Kein Band angekreuzt.</source>
        <translation>No band ticked.</translation>
    </message>
    <message>
        <source>NEC-2 (nec2c): %1 Segmente, %2 Bänder.</source>
        <translation>NEC-2 (nec2c): %1 segments, %2 bands.</translation>
    </message>
    <message>
        <source>keine Anpassung</source>
        <translation>no match</translation>
    </message>
    <message>
        <source>Länge der Hauptleitung / m</source>
        <translation>Main run&apos;s length / m</translation>
    </message>
    <message>
        <source>Verlust Sender bis Antenne / dB</source>
        <translation>Loss transmitter to antenna / dB</translation>
    </message>
    <message>
        <source>Keine Leitung: im Hauptfenster ein Kabel wählen.</source>
        <translation>No line: choose a cable in the main window.</translation>
    </message>
    <message>
        <source>Keine Länge des Bereichs passt auf allen Bändern (Tuner im Shack, Standardwerte).</source>
        <translation>No length of the range matches on every band (tuner in the shack, default values).</translation>
    </message>
    <message>
        <source>Beste Längen (jedes Band angepasst, das schlechteste verliert am wenigsten, %1 dB): %2. Tuner im Shack mit Standardwerten (Spule Q 100, Kondensatoren Q 1000).</source>
        <translation>Best lengths (every band matched, the worst one losing least, %1 dB): %2. Tuner in the shack with default values (coil Q 100, capacitors Q 1000).</translation>
    </message>
    <message>
        <source>Als Last im Leitungsfenster</source>
        <translation>As the load in the line window</translation>
    </message>
    <message>
        <source>Über das Band als Messung</source>
        <translation>Across the band as a sweep</translation>
    </message>
    <message>
        <source>Keine Frequenz im Hauptfenster.</source>
        <translation>No frequency in the main window.</translation>
    </message>
    <message>
        <source>Bei %1 MHz: %2 Ω (%3 Segmente), an das Leitungsfenster gegeben.</source>
        <translation>At %1 MHz: %2 Ω (%3 segments), given to the line window.</translation>
    </message>
    <message>
        <source>NEC-2: %1</source>
        <translation>NEC-2: %1</translation>
    </message>
    <message>
        <source>berechnet mit nec2c, %1 Segmente</source>
        <translation>computed with nec2c, %1 segments</translation>
    </message>
    <message>
        <source>%1 Punkte von %2 bis %3 MHz an das Messfenster gegeben.</source>
        <translation>%1 points from %2 to %3 MHz given to the sweep window.</translation>
    </message>
    <message>
        <source>Leitungsfenster folgt</source>
        <translation>Line window follows</translation>
    </message>
    <message>
        <source>Keine Länge des Bereichs passt auf allen Bändern (Tuner im Shack wie im Leitungsfenster).</source>
        <translation>No length of the range matches on every band (tuner in the shack as in the line window).</translation>
    </message>
    <message>
        <source>Beste Längen (jedes Band angepasst, das schlechteste verliert am wenigsten, %1 dB): %2. Tuner im Shack wie im Leitungsfenster eingestellt.</source>
        <translation>Best lengths (every band matched, the worst one losing least, %1 dB): %2. Tuner in the shack as set in the line window.</translation>
    </message>
    <message>
        <source>Antenne aus Datei</source>
        <translation>Antenna from a file</translation>
    </message>
    <message>
        <source>Touchstone, NEC-2-Ausgabe, CSV (*.s1p *.s2p *.ts *.out *.csv);;Alle Dateien (*)</source>
        <translation>Touchstone, NEC-2 output, CSV (*.s1p *.s2p *.ts *.out *.csv);;All files (*)</translation>
    </message>
    <message>
        <source>Datei (Touchstone, NEC-2-Ausgabe)</source>
        <translation>File (Touchstone, NEC-2 output)</translation>
    </message>
    <message>
        <source>Datei wählen...</source>
        <translation>Choose file...</translation>
    </message>
    <message>
        <source>keine Datei gewählt</source>
        <translation>no file chosen</translation>
    </message>
    <message>
        <source>Keine Datei gewählt: &quot;Datei wählen...&quot;.</source>
        <translation>No file chosen: &quot;Choose file...&quot;.</translation>
    </message>
    <message>
        <source>%1 reicht von %2 bis %3 MHz: kein angekreuztes Band darin.</source>
        <translation>%1 spans %2 to %3 MHz: no band ticked in it.</translation>
    </message>
    <message>
        <source>Aus %1: %2 Bänder (zwischen den Punkten der Datei gerade verbunden).</source>
        <translation>From %1: %2 bands (straight lines between the file&apos;s points).</translation>
    </message>
</context>
<context>
    <name>CableChart</name>
    <message>
        <source>Frequenz / MHz</source>
        <translation>Frequency / MHz</translation>
    </message>
    <message>
        <source>Dämpfung / dB pro 100 m</source>
        <translation>Loss / dB per 100 m</translation>
    </message>
</context>
<context>
    <name>CableDialog</name>
    <message>
        <source>Kabel anlegen oder ändern</source>
        <translation>Create or change cable</translation>
    </message>
    <message>
        <source>Bezeichnung</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Hersteller</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Bezugsquelle(n)</source>
        <translation>Dealer(s)</translation>
    </message>
    <message>
        <source>Bemerkungen:</source>
        <translation>Remarks:</translation>
    </message>
    <message>
        <source>Stützstellen:</source>
        <translation>Support points:</translation>
    </message>
    <message>
        <source>D(f):</source>
        <translation>D(f):</translation>
    </message>
    <message>
        <source>*f +</source>
        <translation>*f +</translation>
    </message>
    <message>
        <source>* sqrt(f)</source>
        <translation>* sqrt(f)</translation>
    </message>
    <message>
        <source>Berechnen</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source> +</source>
        <translation> +</translation>
    </message>
    <message>
        <source>Restfehler</source>
        <translation>Residual</translation>
    </message>
    <message>
        <source>(typisch kleiner 1)</source>
        <translation>(typically below 1)</translation>
    </message>
    <message>
        <source>Achtung!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Das Funktionsfitting lieferte teilweise physikalisch unsinnige Koeffizienten.
Das passiert beispielsweise, wenn die Dämpfungswerte zu ungenau sind.
Oder es wird ein Low-Loss Kabel verwendet, dass bei einigen Frequenzen die Genauigkeit des Modells sprengt.
Innerhalb der vorhandenen Frequenzintervalle kann die Interpolation dennoch meist hinreichend genau arbeiten.
Bleiben Sie aber kritisch.</source>
        <translation>The curve fit returned coefficients that are partly physically meaningless.
This happens, for example, when the attenuation values are too inaccurate.
Or a low-loss cable is used that exceeds the accuracy of the model at some frequencies.
Within the given frequency ranges the interpolation can still mostly work accurately enough.
But stay critical.</translation>
    </message>
    <message>
        <source>Der verbleibende Fehler ist relativ groß.
Vermutlich ist der Messfehler der verwendeten Dämpfungswerte relativ groß.
Die Genauigkeit der interpolierten Werte wird etwas darunter leiden.</source>
        <translation>The remaining error is relatively large.
Probably the measurement error of the attenuation values used is relatively large.
The accuracy of the interpolated values will suffer somewhat.</translation>
    </message>
    <message>
        <source>Diagramm</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Elektrische Daten</source>
        <translation>Electrical data</translation>
    </message>
    <message>
        <source>50 (nicht angegeben)</source>
        <translation>50 (not given)</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Frequenz / MHz</source>
        <translation>Frequency / MHz</translation>
    </message>
    <message>
        <source>Leistung / W</source>
        <translation>Power / W</translation>
    </message>
    <message>
        <source>Impedanz / Ω:</source>
        <translation>Impedance / Ω:</translation>
    </message>
    <message>
        <source>Verkürzungsfaktor:</source>
        <translation>Velocity factor:</translation>
    </message>
    <message>
        <source>Kapazität / pF/m:</source>
        <translation>Capacitance / pF/m:</translation>
    </message>
    <message>
        <source>Belastbarkeit laut Datenblatt (mittlere Leistung, SWR 1):</source>
        <translation>Power rating of the datasheet (average power, SWR 1):</translation>
    </message>
    <message>
        <source>Umgebungstemperatur / °C:</source>
        <translation>Ambient temperature / °C:</translation>
    </message>
    <message>
        <source>Leer lassen, was das Datenblatt nicht nennt. Zwischen den Werten wird interpoliert, darüber hinaus mit der Dämpfung umgerechnet.</source>
        <translation>Leave empty what the datasheet does not give. Between the figures the program interpolates; beyond them it scales by the loss.</translation>
    </message>
    <message>
        <source>in der Datei: „%1“ (ungültig, bleibt erhalten)</source>
        <translation>in the file: “%1” (invalid, kept)</translation>
    </message>
    <message>
        <source>Die Impedanz muss eine Zahl größer als 0 sein (in Ω), zum Beispiel 50.</source>
        <translation>The impedance must be a number above 0 (in Ω), for example 50.</translation>
    </message>
    <message>
        <source>Der Verkürzungsfaktor muss größer als 0 und höchstens 1 sein, zum Beispiel 0.66.</source>
        <translation>The velocity factor must be above 0 and at most 1, for example 0.66.</translation>
    </message>
    <message>
        <source>Die Kapazität muss eine Zahl größer als 0 sein (in pF/m), zum Beispiel 101.</source>
        <translation>The capacitance must be a number above 0 (in pF/m), for example 101.</translation>
    </message>
    <message>
        <source>Die Umgebungstemperatur muss zwischen -100 und 200 °C liegen, zum Beispiel 40.</source>
        <translation>The ambient temperature must lie between -100 and 200 °C, for example 40.</translation>
    </message>
    <message>
        <source>Belastbarkeit, Zeile %1: Frequenz (MHz) und Leistung (W) müssen beide Zahlen größer als 0 sein.</source>
        <translation>Power rating, row %1: frequency (MHz) and power (W) must both be numbers above 0.</translation>
    </message>
    <message>
        <source>Höchstens %1 Werte für die Belastbarkeit.</source>
        <translation>At most %1 power ratings.</translation>
    </message>
    <message>
        <source>Einheit der Dämpfungswerte in der Tabelle; die Datei speichert dB/100 m.</source>
        <translation>Unit of the loss figures in the table; the file keeps dB/100 m.</translation>
    </message>
    <message>
        <source>Ungültig in der Datei, bleibt erhalten: %1</source>
        <translation>Invalid in the file, kept as it is: %1</translation>
    </message>
    <message>
        <source>Belastbarkeit, Zeilen %1 und %2: zweimal dieselbe Frequenz (%3 MHz). Bitte eine Zeile löschen.</source>
        <translation>Power rating, rows %1 and %2: the same frequency twice (%3 MHz). Please delete one row.</translation>
    </message>
    <message>
        <source>Aus Messung...</source>
        <translation>From measurement...</translation>
    </message>
    <message>
        <source>Das eigene Kabel mit dem Antennenanalysator messen: offenes und kurzgeschlossenes Ende ergeben Dämpfung, Verkürzungsfaktor und Impedanz.</source>
        <translation>Measure your own cable with an antenna analyser: the open and the shorted far end give its loss, velocity factor and impedance.</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>not stated</translation>
    </message>
    <message>
        <source>Wie das Datenblatt die Spannung nennt: HF-Spitze und Effektivwert im Betrieb werden mit der Spannung auf der Leitung verglichen, Prüf- und Sicherheitsangaben nicht.</source>
        <translation>What the datasheet calls the voltage: an RF peak and an rms operating voltage are compared with the voltage on the line, test and safety ratings are not.</translation>
    </message>
    <message>
        <source>Spannungsfestigkeit / V:</source>
        <translation>Voltage rating / V:</translation>
    </message>
    <message>
        <source>Art der Angabe:</source>
        <translation>Kind of rating:</translation>
    </message>
    <message>
        <source>Die Spannungsfestigkeit muss eine Zahl größer als 0 und kleiner als 1000000 sein (in V), zum Beispiel 1900.</source>
        <translation>The voltage rating must be a number above 0 and below 1000000 (in V), for example 1900.</translation>
    </message>
    <message>
        <source>Aus Geometrie...</source>
        <translation>From geometry...</translation>
    </message>
    <message>
        <source>Eine Leitung aus ihren Maßen: Koaxialkabel, Hühnerleiter, Fensterleitung oder Flachbandleitung; Impedanz, Verkürzungsfaktor und Dämpfung nach den Formeln.</source>
        <translation>A line from its dimensions: coax, open-wire line, window line or twin-lead; impedance, velocity factor and loss from the formulas.</translation>
    </message>
</context>
<context>
    <name>CableFigures</name>
    <message>
        <source>Datenblatt, %1 °C</source>
        <translation>datasheet, %1 °C</translation>
    </message>
    <message>
        <source>Datenblatt</source>
        <translation>datasheet</translation>
    </message>
    <message>
        <source>Über der Belastbarkeit des Kabels: %1 W bei %2 MHz und SWR %3 (%4)</source>
        <translation>Above the cable&apos;s power rating: %1 W at %2 MHz and SWR %3 (%4)</translation>
    </message>
</context>
<context>
    <name>CableMeasure</name>
    <message>
        <source>Die Länge muss größer als 0 sein.</source>
        <translation>The length must be above 0.</translation>
    </message>
    <message>
        <source>Die beiden Messungen haben keine Frequenz gemeinsam.</source>
        <translation>The two sweeps have no frequency in common.</translation>
    </message>
    <message>
        <source>Die Messung beginnt (bei %1 MHz) oberhalb der ersten Viertelwellen-Resonanz: bitte den Verkürzungsfaktor ungefähr angeben.</source>
        <translation>The sweep starts (at %1 MHz) above the first quarter-wave resonance: please give the velocity factor roughly.</translation>
    </message>
    <message>
        <source>Die Messpunkte liegen zu weit auseinander (bei %1 MHz mehr als 90° Phase zum vorigen): mit mehr Punkten messen.</source>
        <translation>The points lie too far apart (at %1 MHz more than 90° of phase from the one before): measure with more points.</translation>
    </message>
    <message>
        <source>Die Messung des offenen Endes zeigt keine Viertelwellen-Resonanz (kein Minimum von |Z| mit X = 0).</source>
        <translation>The sweep of the open end shows no quarter-wave resonance (no minimum of |Z| with X = 0).</translation>
    </message>
    <message>
        <source>Gemessen am %1: offenes Ende %2, Länge %3.</source>
        <translation>Measured on %1: open end %2, length %3.</translation>
    </message>
    <message>
        <source>Gemessen am %1: offenes Ende %2, kurzgeschlossenes Ende %3, Länge %4.</source>
        <translation>Measured on %1: open end %2, shorted end %3, length %4.</translation>
    </message>
    <message>
        <source>Anpassung an %1 Messwerte: RMS %2 dB/100 m, größte Abweichung %3 dB/100 m bei %4 MHz.</source>
        <translation>Fit to %1 measured points: RMS %2 dB/100 m, largest deviation %3 dB/100 m at %4 MHz.</translation>
    </message>
    <message>
        <source>Verkürzungsfaktor %1, Impedanz %2 Ω (gemessen).</source>
        <translation>Velocity factor %1, impedance %2 Ω (measured).</translation>
    </message>
    <message>
        <source>Zu wenige Messpunkte je Resonanz (bei %1 MHz weniger als %2): mit kleinerer Schrittweite messen, höchstens c·VF/(20·l).</source>
        <translation>Too few points per resonance (fewer than %2 at %1 MHz): sweep with a smaller step, at most c·VF/(20·l).</translation>
    </message>
    <message>
        <source>Die Messung ergibt einen Verkürzungsfaktor über 1, also kein Kabel: Länge und Schrittweite prüfen.</source>
        <translation>The measurement gives a velocity factor above 1, which is no cable: check the length and the step.</translation>
    </message>
    <message>
        <source>R ≤ 0 an der Resonanz (|S11| über 1): die Kalibrierung des Analysators prüfen.</source>
        <translation>R ≤ 0 at the resonance (|S11| above 1): check the analyser&apos;s calibration.</translation>
    </message>
    <message>
        <source>R an der Resonanz ist nicht kleiner als die Nennimpedanz: keine Dämpfung daraus.</source>
        <translation>R at the resonance is not below the nominal impedance: no loss from it.</translation>
    </message>
    <message>
        <source>Keine Dämpfung gemessen: nur der Verkürzungsfaktor.</source>
        <translation>No loss measured: the velocity factor only.</translation>
    </message>
    <message>
        <source>Verkürzungsfaktor %1 (gemessen), Impedanz %2 Ω (angenommen, nicht gemessen).</source>
        <translation>Velocity factor %1 (measured), impedance %2 Ω (assumed, not measured).</translation>
    </message>
    <message>
        <source>Bei allen gemessenen Frequenzen ist das Kabel zu kurz für eine Dämpfungsmessung: weniger als 0.5 dB.</source>
        <translation>At every frequency measured the cable is too short to measure its loss: less than 0.5 dB.</translation>
    </message>
    <message>
        <source>Unter %1 MHz ist das Kabel zu kurz für eine Dämpfungsmessung: weniger als 0.5 dB.</source>
        <translation>Below %1 MHz the cable is too short to measure its loss: less than 0.5 dB.</translation>
    </message>
</context>
<context>
    <name>ChartPicture</name>
    <message>
        <source>Das Bild konnte nicht erzeugt werden.</source>
        <translation>The picture could not be made.</translation>
    </message>
</context>
<context>
    <name>CompareModel</name>
    <message>
        <source>Außerhalb der Datenblattwerte: Schätzwert</source>
        <translation>Outside the datasheet figures: estimate</translation>
    </message>
    <message>
        <source>ja</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>Kabel</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Dämpfung / dB</source>
        <translation>Loss / dB</translation>
    </message>
    <message>
        <source>Verlust / %</source>
        <translation>Lost / %</translation>
    </message>
    <message>
        <source>dB / 100 m</source>
        <translation>dB / 100 m</translation>
    </message>
    <message>
        <source>Datenblatt / MHz</source>
        <translation>Datasheet / MHz</translation>
    </message>
    <message>
        <source>Schätzwert</source>
        <translation>Estimate</translation>
    </message>
    <message>
        <source>Restfehler</source>
        <translation>Residual</translation>
    </message>
    <message>
        <source>Zusatzverlust durch SWR (dB)</source>
        <translation>Additional loss from SWR (dB)</translation>
    </message>
    <message>
        <source>Verkürzungsfaktor des Kabels</source>
        <translation>The cable&apos;s velocity factor</translation>
    </message>
    <message>
        <source>Belastbarkeit laut Datenblatt, geteilt durch das SWR an der Antenne</source>
        <translation>Power rating of the datasheet, divided by the SWR at the antenna</translation>
    </message>
    <message>
        <source>Belastbarkeit / W</source>
        <translation>Power rating / W</translation>
    </message>
    <message>
        <source>VF</source>
        <translation>VF</translation>
    </message>
    <message>
        <source>Impedanz / Ω</source>
        <translation>Impedance / Ω</translation>
    </message>
    <message>
        <source>dB / 100 ft</source>
        <translation>dB / 100 ft</translation>
    </message>
    <message>
        <source>Geschätzt %1 V Spitze am Sender; Spannungsfestigkeit %2 V (%3)</source>
        <translation>Estimated %1 V peak at the transmitter; voltage rating %2 V (%3)</translation>
    </message>
    <message>
        <source>Geschätzte Spitzenspannung am Sender, √(2 · P · R0 · SWR am Sender), in Prozent der Spannungsfestigkeit des Kabels (wo sie eine Grenze für HF ist)</source>
        <translation>Estimated peak voltage at the transmitter, √(2 · P · R0 · SWR at the transmitter), in per cent of the cable&apos;s voltage rating (where that is a limit for RF)</translation>
    </message>
    <message>
        <source>Spannung / %</source>
        <translation>Voltage / %</translation>
    </message>
    <message>
        <source>An der Antenne / W</source>
        <translation>At the antenna / W</translation>
    </message>
</context>
<context>
    <name>CompareWindow</name>
    <message>
        <source>Kabel vergleichen</source>
        <translation>Compare cables</translation>
    </message>
    <message>
        <source>Filter (Name):</source>
        <translation>Filter (name):</translation>
    </message>
    <message>
        <source>Teil des Kabelnamens</source>
        <translation>Part of the cable&apos;s name</translation>
    </message>
    <message>
        <source>Speichern...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Tabelle (*.csv)</source>
        <translation>Table (*.csv)</translation>
    </message>
    <message>
        <source>Diagramm (*.png)</source>
        <translation>Chart (*.png)</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <translation>%1 ft</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Kabelvergleich: %1 MHz, %2, %3 W</source>
        <translation>Cable comparison: %1 MHz, %2, %3 W</translation>
    </message>
    <message>
        <source>kabelvergleich</source>
        <comment>a file name</comment>
        <translation>cable-comparison</translation>
    </message>
    <message>
        <source>Das SWR gilt gegen die Nennimpedanz jedes Kabels (Z): eine 50-Ω-Antenne hat an einer 600-Ω-Leitung SWR 12. Ein Bereich hängt von der Phase der Antenne ab, sortiert wird nach seinem ungünstigeren Ende.</source>
        <translation>The SWR is against each cable&apos;s own nominal impedance (Z): a 50 Ω antenna is SWR 12 on a 600 Ω line. A range depends on the antenna&apos;s phase; it sorts by its worse end.</translation>
    </message>
</context>
<context>
    <name>ExposureWindow</name>
    <message>
        <source>SSB</source>
        <translation>SSB</translation>
    </message>
    <message>
        <source>SSB mit Kompressor</source>
        <translation>SSB, processed</translation>
    </message>
    <message>
        <source>CW</source>
        <translation>CW</translation>
    </message>
    <message>
        <source>FM</source>
        <translation>FM</translation>
    </message>
    <message>
        <source>RTTY</source>
        <translation>RTTY</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Träger</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>kontrolliert</source>
        <translation>controlled</translation>
    </message>
    <message>
        <source>unkontrolliert</source>
        <translation>uncontrolled</translation>
    </message>
    <message>
        <source>Allgemeinbevölkerung</source>
        <translation>general public</translation>
    </message>
    <message>
        <source>beruflich</source>
        <translation>occupational</translation>
    </message>
    <message>
        <source>Sicherheitsabstand</source>
        <translation>RF exposure</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>FCC (USA, 47 CFR §1.1310)</source>
        <translation>FCC (USA, 47 CFR §1.1310)</translation>
    </message>
    <message>
        <source>BEMFV (26. BImSchV)</source>
        <translation>BEMFV (Germany, 26. BImSchV)</translation>
    </message>
    <message>
        <source>ICNIRP 1998</source>
        <translation>ICNIRP 1998</translation>
    </message>
    <message>
        <source>mit Bodenreflexion (FCC: Faktor 2.56)</source>
        <translation>with ground reflection (FCC: factor 2.56)</translation>
    </message>
    <message>
        <source>Minuten Senden:</source>
        <translation>Minutes on:</translation>
    </message>
    <message>
        <source>Minuten Pause (0: dauernd):</source>
        <translation>Minutes off (0: always on):</translation>
    </message>
    <message>
        <source>Im Abstand / m:</source>
        <translation>At a distance / m:</translation>
    </message>
    <message>
        <source>Kein Kabel gewählt.</source>
        <translation>No cable chosen.</translation>
    </message>
    <message>
        <source>%1; %2 W am Sender, SWR %3 %4</source>
        <translation>%1; %2 W at the transmitter, SWR %3 %4</translation>
    </message>
    <message>
        <source>an der Antenne</source>
        <translation>at the antenna</translation>
    </message>
    <message>
        <source>am Sender</source>
        <translation>at the transmitter</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>f / MHz</source>
        <translation>f / MHz</translation>
    </message>
    <message>
        <source>Gewinn / dBi</source>
        <translation>Gain / dBi</translation>
    </message>
    <message>
        <source>Betriebsart</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>SWR</source>
        <translation>SWR</translation>
    </message>
    <message>
        <source>Dämpfung / dB</source>
        <translation>Loss / dB</translation>
    </message>
    <message>
        <source>An der Antenne / W</source>
        <translation>At the antenna / W</translation>
    </message>
    <message>
        <source>Mittel / W</source>
        <translation>Average / W</translation>
    </message>
    <message>
        <source>EIRP / W</source>
        <translation>EIRP / W</translation>
    </message>
    <message>
        <source>Grenzwert</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>Abstand %1 / m</source>
        <translation>Distance %1 / m</translation>
    </message>
    <message>
        <source>Nahfeld</source>
        <translation>near field</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>keine Fernfeld-Angabe (ein Band im Nahfeld)</source>
        <translation>no far-field figure (a band in the near field)</translation>
    </message>
    <message>
        <source>Sicherheitsabstand des Standorts (der größte über die Bänder): %1</source>
        <translation>The site&apos;s safety distance (the largest over the bands): %1</translation>
    </message>
    <message>
        <source>Fernfeld-Abschätzung aus der mittleren Leistung an der Antenne; keine Rechtsberatung: verantwortlich ist der Betreiber.</source>
        <translation>A far-field estimate from the average power at the antenna; not legal advice: the operator is responsible.</translation>
    </message>
    <message>
        <source>&quot;Nahfeld&quot;: Der Abstand läge im reaktiven Nahfeld (λ/2π), wo die Fernfeld-Rechnung nicht gilt; dort ist eine Nahfeld-Bewertung nötig. </source>
        <translation>&quot;near field&quot;: the distance would lie in the reactive near field (λ/2π), where the far-field calculation does not hold; a near-field evaluation is needed there. </translation>
    </message>
    <message>
        <source>Im Abstand / ft:</source>
        <translation>At a distance / ft:</translation>
    </message>
    <message>
        <source>Abstand %1 / ft</source>
        <translation>Distance %1 / ft</translation>
    </message>
    <message>
        <source>Tastgrad statt der Betriebsarten:</source>
        <translation>Duty factor instead of the modes:</translation>
    </message>
</context>
<context>
    <name>FeedLineDialog</name>
    <message>
        <source>%1 Stücke, %2 ft</source>
        <translation>%1 pieces, %2 ft</translation>
    </message>
    <message>
        <source>%1 Stücke, %2 m</source>
        <translation>%1 pieces, %2 m</translation>
    </message>
    <message>
        <source>Stecker, Schalter (Hauptfenster)</source>
        <translation>Connectors, switches (main window)</translation>
    </message>
    <message>
        <source>Teil</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>%1 (aus der Station)</source>
        <translation>%1 (from the station)</translation>
    </message>
    <message>
        <source>Hauptleitung</source>
        <translation>Main run</translation>
    </message>
    <message>
        <source>Kabel</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source>Kabeltyp und Länge des Hauptfensters</source>
        <translation>The main window&apos;s cable type and length</translation>
    </message>
    <message>
        <source>Gesamtdämpfung: keine Angabe</source>
        <translation>total loss: no figure</translation>
    </message>
    <message>
        <source>Die Stücke haben verschiedene Nennimpedanz: wie sich die Leistung verteilt, hängt von der Phase der Antennenimpedanz ab. Mit R und X gibt das Fenster &quot;Impedanz...&quot; das genaue Ergebnis.</source>
        <translation>The pieces differ in nominal impedance: where the power goes depends on the phase of the antenna&apos;s impedance. With R and X the &quot;Impedance...&quot; window gives the exact answer.</translation>
    </message>
    <message>
        <source>Mit dieser Leitung nicht möglich: sie dämpft zu stark für dieses SWR am Sender.</source>
        <translation>Not possible with this line: it loses too much for this SWR at the transmitter.</translation>
    </message>
    <message>
        <source>Gesamtdämpfung %1 dB, an der Antenne %2 W</source>
        <translation>total loss %1 dB, %2 W at the antenna</translation>
    </message>
    <message>
        <source>Leitung</source>
        <translation>Feed line</translation>
    </message>
    <message>
        <source>Die Stücke der Leitung vom Sender zur Antenne. Die Hauptleitung ist Kabeltyp und Länge des Hauptfensters; &quot;Stecker, Schalter&quot; dort steht vor dem ersten Stück.</source>
        <translation>The pieces of the line from the transmitter to the antenna. The main run is the main window&apos;s cable type and length; its &quot;Connectors, switches&quot; come before the first piece.</translation>
    </message>
    <message>
        <source>Stück</source>
        <translation>Piece</translation>
    </message>
    <message>
        <source>Kabeltyp / Name</source>
        <translation>Cable type / name</translation>
    </message>
    <message>
        <source>Länge / ft</source>
        <translation>Length / ft</translation>
    </message>
    <message>
        <source>Länge / m</source>
        <translation>Length / m</translation>
    </message>
    <message>
        <source>Kabel hinzufügen</source>
        <translation>Add cable</translation>
    </message>
    <message>
        <source>Teil hinzufügen</source>
        <translation>Add part</translation>
    </message>
    <message>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Nach oben</source>
        <translation>Move up</translation>
    </message>
    <message>
        <source>Nach unten</source>
        <translation>Move down</translation>
    </message>
    <message>
        <source>Anhaltswerte für Teile, nicht vorbelegt: ein Steckverbinderpaar (N, BNC) 0.05 dB, PL bis 30 MHz 0.1 dB; ein Koaxschalter 0.1 bis 0.2 dB; ein Blitzschutz 0.1 dB. Das Datenblatt des Teils gilt.</source>
        <translation>Typical values for parts, not filled in: a pair of connectors (N, BNC) 0.05 dB, PL up to 30 MHz 0.1 dB; a coax switch 0.1 to 0.2 dB; a lightning arrester 0.1 dB. The part&apos;s datasheet counts.</translation>
    </message>
    <message>
        <source>Gesamtdämpfung %1 dB, je nach Phase der Antennenimpedanz</source>
        <translation>total loss %1 dB, depending on the phase of the antenna&apos;s impedance</translation>
    </message>
    <message>
        <source> bis </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Mit der komplexen Impedanz der Kabel hängt die Dämpfung bei diesem SWR um mehr als 0.05 dB von der Phase der Antennenimpedanz ab, und mit ihr, wie sich die Leistung verteilt. Mit R und X gibt das Fenster &quot;Impedanz...&quot; das genaue Ergebnis.</source>
        <translation>With the cables&apos; complex impedance the loss at this SWR depends on the phase of the antenna&apos;s impedance by more than 0.05 dB, and with it where the power goes. With R and X the window &quot;Impedance...&quot; gives the exact figures.</translation>
    </message>
    <message>
        <source>Ein Kabelstück hinter dem gewählten Stück: ein Überbrückungskabel, ein Anschlussstück.</source>
        <translation>A piece of cable after the piece chosen: a jumper, a pigtail.</translation>
    </message>
    <message>
        <source>Ein Teil mit einer Dämpfung hinter dem gewählten Stück: Stecker, Schalter, Blitzschutz.</source>
        <translation>A part with a loss after the piece chosen: connectors, a switch, an arrester.</translation>
    </message>
    <message>
        <source>Das gewählte Stück entfernen; die Hauptleitung bleibt.</source>
        <translation>Remove the piece chosen; the main run stays.</translation>
    </message>
    <message>
        <source>Das gewählte Stück zum Sender hin verschieben.</source>
        <translation>Move the piece chosen towards the transmitter.</translation>
    </message>
    <message>
        <source>Das gewählte Stück zur Antenne hin verschieben.</source>
        <translation>Move the piece chosen towards the antenna.</translation>
    </message>
    <message>
        <source>1 Stück, %1 ft</source>
        <translation>1 piece, %1 ft</translation>
    </message>
    <message>
        <source>1 Stück, %1 m</source>
        <translation>1 piece, %1 m</translation>
    </message>
    <message>
        <source>%1, Hauptleitung</source>
        <translation>%1, main run</translation>
    </message>
    <message>
        <source>angepasst / dB</source>
        <translation>matched / dB</translation>
    </message>
</context>
<context>
    <name>Feedline</name>
    <message>
        <source>Das Kabelmodell ergibt bei %1 MHz keine Dämpfung: keine Angabe möglich</source>
        <translation>The cable model gives no loss at %1 MHz: no figure possible</translation>
    </message>
    <message>
        <source>Die Datei ist leer.</source>
        <translation>The file is empty.</translation>
    </message>
</context>
<context>
    <name>FigureText</name>
    <message>
        <source>unbegrenzt</source>
        <comment>a range&apos;s end without bound</comment>
        <translation>unbounded</translation>
    </message>
    <message>
        <source>Unter %1 MHz gilt das Modell nicht: die Kupferschicht ist dünner als drei Eindringtiefen, die Dämpfung liegt höher.</source>
        <translation>Below %1 MHz the model does not hold: the copper cladding is thinner than three skin depths, and the loss is higher.</translation>
    </message>
</context>
<context>
    <name>Geometry</name>
    <message>
        <source>Der Durchmesser des Leiters fehlt.</source>
        <translation>The conductor&apos;s diameter is missing.</translation>
    </message>
    <message>
        <source>Der Schirm (oder der Abstand der Drähte) muss größer sein als der Leiter.</source>
        <translation>The shield (or the wires&apos; spacing) must be larger than the conductor.</translation>
    </message>
    <message>
        <source>Die Permittivität kann nicht unter 1 liegen.</source>
        <translation>The permittivity cannot be below 1.</translation>
    </message>
    <message>
        <source>Der Verlustfaktor kann nicht unter 0 liegen.</source>
        <translation>The loss tangent cannot be below 0.</translation>
    </message>
    <message>
        <source>Die Leitfähigkeit muss über 0 liegen.</source>
        <translation>The conductivity must be above 0.</translation>
    </message>
    <message>
        <source>Die Kupferschicht muss dicker als 0 und dünner als der halbe Draht sein.</source>
        <translation>The copper cladding must be thicker than 0 and thinner than half the wire.</translation>
    </message>
</context>
<context>
    <name>GeometryDialog</name>
    <message>
        <source>Koaxialkabel</source>
        <translation>Coax</translation>
    </message>
    <message>
        <source>Zweidrahtleitung</source>
        <translation>Two-wire line</translation>
    </message>
    <message>
        <source>Luft mit Abstandshaltern</source>
        <translation>air with spacers</translation>
    </message>
    <message>
        <source>eigene Werte</source>
        <translation>typed values</translation>
    </message>
    <message>
        <source>Luft mit Spreizern</source>
        <translation>air with spacers</translation>
    </message>
    <message>
        <source>Fensterleitung</source>
        <translation>window line</translation>
    </message>
    <message>
        <source>Flachbandleitung</source>
        <translation>flat twin-lead</translation>
    </message>
    <message>
        <source>Unter %1 MHz ist die Kupferschicht dünner als drei Eindringtiefen: der Strom erreicht den Kern, die Dämpfung ist dort höher als berechnet.</source>
        <translation>Below %1 MHz the copper cladding is thinner than three skin depths: the current reaches the core, and the loss there is higher than computed.</translation>
    </message>
    <message>
        <source>Der Bereich der Stützpunkte muss über seinem Anfang enden.</source>
        <translation>The span of the support points must end above its start.</translation>
    </message>
    <message>
        <source>Frequenz (MHz)</source>
        <translation>Frequency (MHz)</translation>
    </message>
    <message>
        <source>Dämpfung (dB/100 m)</source>
        <translation>Loss (dB/100 m)</translation>
    </message>
    <message>
        <source>Leitung aus Geometrie</source>
        <translation>Line from its geometry</translation>
    </message>
    <message>
        <source>Bauart:</source>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>Innenleiter d (mm):</source>
        <translation>Inner conductor d (mm):</translation>
    </message>
    <message>
        <source>Draht d (mm):</source>
        <translation>Wire d (mm):</translation>
    </message>
    <message>
        <source>Schirm innen D (mm):</source>
        <translation>Shield inside D (mm):</translation>
    </message>
    <message>
        <source>Abstand der Mitten (mm):</source>
        <translation>Centre spacing (mm):</translation>
    </message>
    <message>
        <source>Dielektrikum:</source>
        <translation>Dielectric:</translation>
    </message>
    <message>
        <source>Umgebung:</source>
        <translation>Surroundings:</translation>
    </message>
    <message>
        <source>εr:</source>
        <translation>εr:</translation>
    </message>
    <message>
        <source>εr (wirksam):</source>
        <translation>εr (effective):</translation>
    </message>
    <message>
        <source>tan δ:</source>
        <translation>tan δ:</translation>
    </message>
    <message>
        <source>Leiter:</source>
        <translation>Conductors:</translation>
    </message>
    <message>
        <source>Leitfähigkeit (MS/m):</source>
        <translation>Conductivity (MS/m):</translation>
    </message>
    <message>
        <source>Kupferschicht (µm):</source>
        <translation>Copper cladding (µm):</translation>
    </message>
    <message>
        <source>Stützpunkte (MHz):</source>
        <translation>Support points (MHz):</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Leiter</source>
        <translation>Conductors</translation>
    </message>
    <message>
        <source>Dielektrikum</source>
        <translation>Dielectric</translation>
    </message>
    <message>
        <source>zu niedrig: Strom im Kern</source>
        <translation>too low: current in the core</translation>
    </message>
    <message>
        <source>Kupfer</source>
        <translation>copper</translation>
    </message>
    <message>
        <source>Kupferkaschierter Stahl</source>
        <translation>copper-clad steel</translation>
    </message>
    <message>
        <source>Kupferkaschiertes Aluminium</source>
        <translation>copper-clad aluminium</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>aluminium</translation>
    </message>
    <message>
        <source>PE massiv (εr 2.25)</source>
        <translation>Solid PE (εr 2.25)</translation>
    </message>
    <message>
        <source>PE geschäumt (VF 0.83)</source>
        <translation>Foam PE (VF 0.83)</translation>
    </message>
    <message>
        <source>PTFE (εr 2.1)</source>
        <translation>PTFE (εr 2.1)</translation>
    </message>
    <message>
        <source>Koaxialkabel oder Zweidrahtleitung (Hühnerleiter, Fensterleitung, Flachband).</source>
        <translation>Coaxial cable or two-wire line (open-wire line, window line, twin-lead).</translation>
    </message>
    <message>
        <source>Durchmesser des Innenleiters, massiv gerechnet.</source>
        <translation>The inner conductor&apos;s diameter, taken as solid.</translation>
    </message>
    <message>
        <source>Durchmesser jedes der beiden Drähte.</source>
        <translation>The diameter of each of the two wires.</translation>
    </message>
    <message>
        <source>Innendurchmesser des Schirms, größer als d.</source>
        <translation>The shield&apos;s inner diameter, larger than d.</translation>
    </message>
    <message>
        <source>Abstand der Drahtmitten, größer als d.</source>
        <translation>The spacing of the wires&apos; centres, larger than d.</translation>
    </message>
    <message>
        <source>Was die Leiter umgibt: setzt εr und tan δ; &quot;eigene Werte&quot; lässt beide eintragen.</source>
        <translation>What surrounds the conductors: sets εr and tan δ; &quot;own values&quot; lets you type both.</translation>
    </message>
    <message>
        <source>Relative Dielektrizitätszahl; der Verkürzungsfaktor ist 1/√εr.</source>
        <translation>Relative permittivity; the velocity factor is 1/√εr.</translation>
    </message>
    <message>
        <source>Verlustfaktor des Dielektrikums; 0 für Luft.</source>
        <translation>The dielectric&apos;s loss tangent; 0 for air.</translation>
    </message>
    <message>
        <source>Der Leiterwerkstoff; bei kaschiertem Draht trägt die Kupferschicht den Strom, solange sie dicker als drei Eindringtiefen ist.</source>
        <translation>The conductors&apos; material; in a clad wire the copper carries the current as long as it is thicker than three skin depths.</translation>
    </message>
    <message>
        <source>Leitfähigkeit der Oberfläche, die den Strom trägt.</source>
        <translation>The conductivity of the surface that carries the current.</translation>
    </message>
    <message>
        <source>Dicke der Kupferschicht eines kaschierten Drahts.</source>
        <translation>The thickness of a clad wire&apos;s copper.</translation>
    </message>
    <message>
        <source>Der Bereich, über den die zehn Stützpunkte des Kabeltyps gelegt werden.</source>
        <translation>The span over which the cable type&apos;s ten support points are laid.</translation>
    </message>
    <message>
        <source>Zo: %1 Ω   VF: %2
k1 = %3, k2 = %4 (Dielektrikum), k3 = %5 (Leiter)
Dämpfung: %6 dB/100 m bei 3.6 MHz, %7 bei 14 MHz, %8 bei 145 MHz</source>
        <translation>Zo: %1 Ω   VF: %2
k1 = %3, k2 = %4 (dielectric), k3 = %5 (conductors)
Loss: %6 dB/100 m at 3.6 MHz, %7 at 14 MHz, %8 at 145 MHz</translation>
    </message>
    <message>
        <source>Glatte, massive Leiter: Litze und Geflecht verlieren mehr, ein Datenblatt liegt meist 20 bis 30 % höher. Die Maße eines Datenblatts sind gerundet: Zo weicht einige Ω vom Nennwert ab (RG-213: 46.6 statt 50 Ω).</source>
        <translation>Smooth solid conductors: strands and a braid lose more, a datasheet is mostly 20 to 30 % higher. A datasheet&apos;s dimensions are rounded: Zo is a few Ω off the nominal (RG-213: 46.6 instead of 50 Ω).</translation>
    </message>
</context>
<context>
    <name>LineChain</name>
    <message>
        <source>%1: der Verkürzungsfaktor ist nicht bekannt; eine Leitung aus Stücken verschiedener Impedanz braucht ihn (im Kabeleditor eintragen).</source>
        <translation>%1: the velocity factor is not known; a line of pieces of different impedance needs it (enter it in the cable editor).</translation>
    </message>
</context>
<context>
    <name>LineImpedance</name>
    <message>
        <source>Bei 0 MHz hat eine Leitung keine Impedanz.</source>
        <translation>A line has no impedance at 0 MHz.</translation>
    </message>
    <message>
        <source>Der Verkürzungsfaktor des Kabels ist nicht bekannt: bitte eingeben.</source>
        <translation>The cable&apos;s velocity factor is not known: please enter it.</translation>
    </message>
    <message>
        <source>Der Verkürzungsfaktor muss größer als 0 und höchstens 1 sein.</source>
        <translation>The velocity factor must be above 0 and at most 1.</translation>
    </message>
    <message>
        <source>Der Widerstand R muss größer als 0 Ω sein.</source>
        <translation>The resistance R must be above 0 Ω.</translation>
    </message>
    <message>
        <source>Die Rechnung ergibt am Sender einen Widerstand von 0 Ω oder weniger, den keine passive Leitung zeigt: keine Angabe möglich.</source>
        <translation>The computation gives a resistance of 0 Ω or less at the transmitter, which no passive line shows: no figure possible.</translation>
    </message>
    <message>
        <source>Keine passive Antenne ergibt diese Messung durch diese Leitung (ihr R wäre 0 Ω oder kleiner): Messung, Länge, Verkürzungsfaktor oder Kabeldaten stimmen nicht.</source>
        <translation>No passive antenna gives this reading through this line (its R would be 0 Ω or less): the reading, the length, the velocity factor or the cable data are wrong.</translation>
    </message>
    <message>
        <source>Mit diesen Kabeldaten ist bei dieser Frequenz keine Rechnung möglich: die Zahlen liegen außerhalb des Rechenbereichs.</source>
        <translation>These cable data give nothing to compute at this frequency: the numbers lie outside the range of the arithmetic.</translation>
    </message>
    <message>
        <source>Kein Kabel gewählt.</source>
        <translation>No cable chosen.</translation>
    </message>
</context>
<context>
    <name>LineText</name>
    <message>
        <source>Komplexes Zo der Kabel: Bereiche über die Phase der Antenne; genau mit R und X unter &quot;Impedanz...&quot;.</source>
        <translation>Complex Zo of the cables: ranges over the antenna&apos;s phase; exact with R and X under &quot;Impedance...&quot;.</translation>
    </message>
    <message>
        <source>Stücke verschiedener Impedanz: Bereiche über die Phase der Antenne; genau mit R und X unter &quot;Impedanz...&quot;.</source>
        <translation>Pieces of different impedance: ranges over the antenna&apos;s phase; exact with R and X under &quot;Impedance...&quot;.</translation>
    </message>
    <message>
        <source>Außerhalb der Datenblattwerte (%1 MHz): Schätzwert</source>
        <translation>Outside the datasheet figures (%1 MHz): estimate</translation>
    </message>
    <message>
        <source>Mit diesem Kabel nicht möglich: Die Leitung dämpft zu stark für dieses SWR am Sender.</source>
        <translation>Not possible with this cable: the line loses too much for this SWR at the transmitter.</translation>
    </message>
    <message>
        <source>Über der Belastbarkeit möglich: %1 bei der ungünstigsten Phase der Antenne</source>
        <translation>Possibly over its power rating: %1 at the antenna&apos;s worst phase</translation>
    </message>
</context>
<context>
    <name>LineVoltage</name>
    <message>
        <source>HF-Spitzenspannung</source>
        <translation>RF peak voltage</translation>
    </message>
    <message>
        <source>effektive Betriebsspannung</source>
        <translation>rms operating voltage</translation>
    </message>
    <message>
        <source>Gleichspannungs-Prüfspannung</source>
        <translation>DC test voltage</translation>
    </message>
    <message>
        <source>Sicherheitsnorm für Gebäude</source>
        <translation>building safety rating</translation>
    </message>
    <message>
        <source>Art nicht bekannt</source>
        <translation>kind not known</translation>
    </message>
    <message>
        <source>Spannungsangabe des Kabels: %1 V (%2), keine Grenze für HF-Betrieb.</source>
        <translation>The cable&apos;s voltage rating: %1 V (%2), no limit for RF operation.</translation>
    </message>
    <message>
        <source>%1 V Spitze</source>
        <translation>%1 V peak</translation>
    </message>
    <message>
        <source>%1 V eff.</source>
        <translation>%1 V rms</translation>
    </message>
    <message>
        <source>Über der Spannungsfestigkeit des Kabels: %1, Angabe %2 V (%3): %4 %</source>
        <translation>Above the cable&apos;s voltage rating: %1, rating %2 V (%3): %4 %</translation>
    </message>
    <message>
        <source>Die Art der Spannungsangabe (%1 V) ist nicht bekannt: verglichen als Spitzenwert.</source>
        <translation>The kind of the voltage rating (%1 V) is not known: compared as a peak.</translation>
    </message>
</context>
<context>
    <name>LineWindow</name>
    <message>
        <source>Kein Kabel gewählt.</source>
        <translation>No cable chosen.</translation>
    </message>
    <message>
        <source>Leitung und Impedanz</source>
        <translation>Line and impedance</translation>
    </message>
    <message>
        <source>Gegeben</source>
        <translation>Given</translation>
    </message>
    <message>
        <source>R / Ω:</source>
        <translation>R / Ω:</translation>
    </message>
    <message>
        <source>X / Ω:</source>
        <translation>X / Ω:</translation>
    </message>
    <message>
        <source>Wo:</source>
        <translation>Where:</translation>
    </message>
    <message>
        <source>an der Antenne</source>
        <translation>at the antenna</translation>
    </message>
    <message>
        <source>am Sender gemessen</source>
        <translation>measured at the transmitter</translation>
    </message>
    <message>
        <source>Verkürzungsfaktor:</source>
        <translation>Velocity factor:</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Antenne</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Transmitter</translation>
    </message>
    <message>
        <source>Impedanz / Ω:</source>
        <translation>Impedance / Ω:</translation>
    </message>
    <message>
        <source>|Γ|:</source>
        <translation>|Γ|:</translation>
    </message>
    <message>
        <source>Rückflussdämpfung / dB:</source>
        <translation>Return loss / dB:</translation>
    </message>
    <message>
        <source>Wellenwiderstand Zo / Ω:</source>
        <translation>Characteristic impedance Zo / Ω:</translation>
    </message>
    <message>
        <source>Dämpfung angepasst / dB:</source>
        <translation>Matched loss / dB:</translation>
    </message>
    <message>
        <source>Gesamtdämpfung / dB:</source>
        <translation>Total loss / dB:</translation>
    </message>
    <message>
        <source>Leistung an der Antenne:</source>
        <translation>Power at the antenna:</translation>
    </message>
    <message>
        <source>Elektrische Länge:</source>
        <translation>Electrical length:</translation>
    </message>
    <message>
        <source>Wellenlänge im Kabel / m:</source>
        <translation>Wavelength in the cable / m:</translation>
    </message>
    <message>
        <source>Antenne bei VF −1 % / Ω:</source>
        <translation>Antenna at VF −1 % / Ω:</translation>
    </message>
    <message>
        <source>Antenne bei VF +1 % / Ω:</source>
        <translation>Antenna at VF +1 % / Ω:</translation>
    </message>
    <message>
        <source>Bild speichern...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Bild (*.png)</source>
        <translation>Picture (*.png)</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <translation>%1 ft</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>Wellenlänge im Kabel / ft:</source>
        <translation>Wavelength in the cable / ft:</translation>
    </message>
    <message>
        <source>VF kann 1 nicht übersteigen</source>
        <translation>VF cannot exceed 1</translation>
    </message>
    <message>
        <source>Gezeigt: die letzten %1 λ vor dem Sender</source>
        <translation>Shown: the last %1 λ before the transmitter</translation>
    </message>
    <message>
        <source>%1: %2 bei %3 MHz; Nennimpedanz %4 Ω</source>
        <translation>%1: %2 at %3 MHz; nominal impedance %4 Ω</translation>
    </message>
    <message>
        <source>%1 W am Sender, %2 dB Stecker: %3 W in die Leitung</source>
        <translation>%1 W at the transmitter, %2 dB connectors: %3 W into the line</translation>
    </message>
    <message>
        <source>Messung öffnen</source>
        <translation>Open measurement</translation>
    </message>
    <message>
        <source>Messungen (*.s1p *.s2p *.ts *.csv *.txt);;Alle Dateien (*)</source>
        <translation>Measurements (*.s1p *.s2p *.ts *.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Messung öffnen...</source>
        <translation>Open measurement...</translation>
    </message>
    <message>
        <source>Eine Messung des Antennenanalysators (Touchstone oder CSV) durch diese Leitung; auch durch Ziehen auf das Fenster.</source>
        <translation>An antenna analyser&apos;s sweep (Touchstone or CSV) through this line; also by dropping it on the window.</translation>
    </message>
    <message>
        <source>%1 ft von der Antenne</source>
        <translation>%1 ft from the antenna</translation>
    </message>
    <message>
        <source>%1 m von der Antenne</source>
        <translation>%1 m from the antenna</translation>
    </message>
    <message>
        <source>%1 V eff. = %2 V Spitze, %3</source>
        <translation>%1 V rms = %2 V peak, %3</translation>
    </message>
    <message>
        <source>%1 A eff., %2</source>
        <translation>%1 A rms, %2</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>not stated</translation>
    </message>
    <message>
        <source>%1 V (%2): %3 %</source>
        <translation>%1 V (%2): %3 %</translation>
    </message>
    <message>
        <source>%1 V (%2): kein Vergleich</source>
        <translation>%1 V (%2): not compared</translation>
    </message>
    <message>
        <source>Abstand von der Antenne / ft</source>
        <translation>Distance from the antenna / ft</translation>
    </message>
    <message>
        <source>Abstand von der Antenne / m</source>
        <translation>Distance from the antenna / m</translation>
    </message>
    <message>
        <source>Spannung / V eff.</source>
        <translation>Voltage / V rms</translation>
    </message>
    <message>
        <source>Strom / A eff.</source>
        <translation>Current / A rms</translation>
    </message>
    <message>
        <source>Spannung / V eff.:</source>
        <translation>Voltage / V rms:</translation>
    </message>
    <message>
        <source>Strom / A eff.:</source>
        <translation>Current / A rms:</translation>
    </message>
    <message>
        <source>Höchste Spannung:</source>
        <translation>Highest voltage:</translation>
    </message>
    <message>
        <source>Höchster Strom:</source>
        <translation>Highest current:</translation>
    </message>
    <message>
        <source>Spannungsfestigkeit:</source>
        <translation>Voltage rating:</translation>
    </message>
    <message>
        <source>Smith-Diagramm</source>
        <translation>Smith chart</translation>
    </message>
    <message>
        <source>Spannung und Strom</source>
        <translation>Voltage and current</translation>
    </message>
    <message>
        <source>Spannung |V|</source>
        <translation>Voltage |V|</translation>
    </message>
    <message>
        <source>Strom |I|</source>
        <translation>Current |I|</translation>
    </message>
    <message>
        <source>Grenze %1 V eff.</source>
        <translation>Limit %1 V rms</translation>
    </message>
    <message>
        <source>%1 V (%2)</source>
        <translation>%1 V (%2)</translation>
    </message>
    <message>
        <source>Grenze %1 V eff., über der Skala</source>
        <translation>Limit %1 V rms, above the scale</translation>
    </message>
    <message>
        <source>an der Antenne %1 Ω</source>
        <translation>at the antenna %1 Ω</translation>
    </message>
    <message>
        <source>am Sender gemessen %1 Ω</source>
        <translation>measured at the transmitter %1 Ω</translation>
    </message>
    <message>
        <source>leitung</source>
        <comment>a file name</comment>
        <translation>line</translation>
    </message>
    <message>
        <source>%1 Stücke, %2 bei %3 MHz; Hauptleitung %4, Nennimpedanz %5 Ω</source>
        <translation>%1 pieces, %2 at %3 MHz; main run %4, nominal impedance %5 Ω</translation>
    </message>
    <message>
        <source>Stecker, Schalter (Hauptfenster)</source>
        <translation>Connectors, switches (main window)</translation>
    </message>
    <message>
        <source>Ohne Ergebnis keine Aufteilung.</source>
        <translation>No result, no breakdown.</translation>
    </message>
    <message>
        <source>Wohin die Leistung geht</source>
        <translation>Where the watts go</translation>
    </message>
    <message>
        <source>Übergänge zwischen Stücken</source>
        <translation>Junctions between pieces</translation>
    </message>
    <message>
        <source>Über der Belastbarkeit: %1 verträgt %2 W bei SWR %3 und bekommt %4 W</source>
        <translation>Over the power rating: %1 takes %2 W at SWR %3 and gets %4 W</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Tuner</translation>
    </message>
    <message>
        <source>Hauptleitung:</source>
        <translation>Main run:</translation>
    </message>
    <message>
        <source>Der Kabeltyp der Hauptleitung, wie im Hauptfenster: Koax oder Hühnerleiter für dieselbe Antenne vergleichen.</source>
        <translation>The main run&apos;s cable type, as in the main window: compare coax and ladder line for the same antenna.</translation>
    </message>
    <message>
        <source>Grenze jedes Stücks, V eff.</source>
        <translation>Each piece&apos;s limit, V rms</translation>
    </message>
    <message>
        <source>SWR bezogen auf / Ω:</source>
        <translation>SWR against / Ω:</translation>
    </message>
    <message>
        <source>SWR:</source>
        <translation>SWR:</translation>
    </message>
</context>
<context>
    <name>MeasureDialog</name>
    <message>
        <source>Bitte die Messung mit offenem Ende wählen.</source>
        <translation>Please choose the sweep with the open end.</translation>
    </message>
    <message>
        <source>dB/100 ft</source>
        <translation>dB/100 ft</translation>
    </message>
    <message>
        <source>dB/100 m</source>
        <translation>dB/100 m</translation>
    </message>
    <message>
        <source>Die Anpassung ergibt physikalisch unplausible Koeffizienten: Messung und Länge prüfen.</source>
        <translation>The fit gives physically implausible coefficients: check the sweeps and the length.</translation>
    </message>
    <message>
        <source>%1 Frequenzen nur in einer der Messungen: nicht verwendet.</source>
        <translation>%1 frequencies in one of the sweeps only: not used.</translation>
    </message>
    <message>
        <source>Nur offenes Ende: %1 Viertelwellen-Resonanzen; die Impedanz ist die angegebene.</source>
        <translation>Open end only: %1 quarter-wave resonances; the impedance is the one given.</translation>
    </message>
    <message>
        <source>Frequenz / MHz</source>
        <translation>Frequency / MHz</translation>
    </message>
    <message>
        <source>Dämpfung / %1</source>
        <translation>Loss / %1</translation>
    </message>
    <message>
        <source>Verkürzungsfaktor</source>
        <translation>Velocity factor</translation>
    </message>
    <message>
        <source>|Zo| / Ω</source>
        <translation>|Zo| / Ω</translation>
    </message>
    <message>
        <source>Messung wählen</source>
        <translation>Choose a sweep</translation>
    </message>
    <message>
        <source>Messungen (*.s1p *.s2p *.ts *.csv *.txt);;Alle Dateien (*)</source>
        <translation>Measurements (*.s1p *.s2p *.ts *.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Kabel aus Messung</source>
        <translation>Cable from a measurement</translation>
    </message>
    <message>
        <source>Offenes Ende:</source>
        <translation>Open end:</translation>
    </message>
    <message>
        <source>Kurzgeschlossenes Ende:</source>
        <translation>Shorted end:</translation>
    </message>
    <message>
        <source>Touchstone oder CSV</source>
        <translation>Touchstone or CSV</translation>
    </message>
    <message>
        <source>Wählen...</source>
        <translation>Choose...</translation>
    </message>
    <message>
        <source>Länge / ft:</source>
        <translation>Length / ft:</translation>
    </message>
    <message>
        <source>Länge / m:</source>
        <translation>Length / m:</translation>
    </message>
    <message>
        <source>Verkürzungsfaktor ungefähr:</source>
        <translation>Velocity factor, roughly:</translation>
    </message>
    <message>
        <source>Nur wenn die Messung oberhalb der ersten Viertelwellen-Resonanz beginnt.</source>
        <translation>Only where the sweep starts above the first quarter-wave resonance.</translation>
    </message>
    <message>
        <source>Nennimpedanz / Ω:</source>
        <translation>Nominal impedance / Ω:</translation>
    </message>
    <message>
        <source>Für die Dämpfung aus den Resonanzen, wenn nur das offene Ende gemessen ist.</source>
        <translation>For the loss from the resonances, where only the open end is measured.</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>|Zo|</source>
        <translation>|Zo|</translation>
    </message>
    <message>
        <source>gemessen</source>
        <translation>measured</translation>
    </message>
    <message>
        <source>angepasst: k1 + k2·f + k3·√f</source>
        <translation>fitted: k1 + k2·f + k3·√f</translation>
    </message>
    <message>
        <source>Impedanz: %1 Ω (angenommen, nicht gemessen)</source>
        <translation>Impedance: %1 Ω (assumed, not measured)</translation>
    </message>
    <message>
        <source>Impedanz: %1 Ω</source>
        <translation>Impedance: %1 Ω</translation>
    </message>
    <message>
        <source>Verkürzungsfaktor: %1</source>
        <translation>Velocity factor: %1</translation>
    </message>
    <message>
        <source>Keine Anpassung der Dämpfung.</source>
        <translation>No fit of the loss.</translation>
    </message>
    <message>
        <source>Zu wenige Punkte mit einer Dämpfung für die Anpassung (mindestens drei). OK übernimmt nur den Verkürzungsfaktor.</source>
        <translation>Too few points with a loss for the fit (at least three). OK takes the velocity factor alone.</translation>
    </message>
    <message>
        <source>Für die Dämpfung bis zur dritten Resonanz messen oder eine Messung mit kurzgeschlossenem Ende hinzunehmen.</source>
        <translation>For the loss, sweep up to the third resonance or add a sweep with the far end shorted.</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none given</translation>
    </message>
    <message>
        <source>Messfehler:</source>
        <translation>Analyser error:</translation>
    </message>
    <message>
        <source>Wie weit der Analysator neben der Wahrheit liest, als Reflexionsfaktor; kleine Analysatoren etwa −40 dB. Daraus die Unsicherheit jeder gemessenen Dämpfung (das Band).</source>
        <translation>How far the analyser reads beside the truth, as a reflection coefficient; small analysers about −40 dB. It gives each measured loss its uncertainty (the band).</translation>
    </message>
    <message>
        <source>Das Band um die Messwerte: ihre Unsicherheit aus dem Messfehler.</source>
        <translation>The band around the measured points: their uncertainty from the analyser error.</translation>
    </message>
    <message>
        <source>k1: %1 dB/m
k2: %2 dB/m pro MHz
k3: %3 dB/m pro √MHz
RMS: %4 %5
Größte Abweichung: %6 %5 bei %7 MHz</source>
        <translation>k1: %1 dB/m
k2: %2 dB/m per MHz
k3: %3 dB/m per √MHz
RMS: %4 %5
Largest deviation: %6 %5 at %7 MHz</translation>
    </message>
    <message>
        <source>wahlweise</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Wahlweise: ohne die Messung mit kurzgeschlossenem Ende gelten die Resonanzen des offenen Endes.</source>
        <translation>Optional: without the sweep with the far end shorted, the open end&apos;s resonances count.</translation>
    </message>
</context>
<context>
    <name>NecDeck</name>
    <message>
        <source>größer als %1 KiB</source>
        <translation>larger than %1 KiB</translation>
    </message>
    <message>
        <source>Zeile länger als %1 Zeichen</source>
        <translation>a line longer than %1 characters</translation>
    </message>
    <message>
        <source>kein NEC-Deck: Binärdaten (Steuerzeichen %1)</source>
        <translation>no NEC deck: binary data (control character %1)</translation>
    </message>
    <message>
        <source>unbekannte Karte &quot;%1&quot;</source>
        <translation>unknown card &quot;%1&quot;</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist keine Zahl</source>
        <translation>&quot;%1&quot; is no number</translation>
    </message>
    <message>
        <source>mehr als 20 Felder</source>
        <translation>more than 20 fields</translation>
    </message>
    <message>
        <source>Geometrie nach GE</source>
        <translation>geometry after GE</translation>
    </message>
    <message>
        <source>%1 ohne Segmente</source>
        <translation>%1 without segments</translation>
    </message>
    <message>
        <source>mehr als eine GE-Karte</source>
        <translation>more than one GE card</translation>
    </message>
    <message>
        <source>mehr als eine Quelle (EX): das Programm liest die Impedanz einer einzigen</source>
        <translation>more than one source (EX): the program reads the impedance of a single one</translation>
    </message>
    <message>
        <source>die Quelle (EX) ist keine Spannungsquelle (Typ 0 oder 5)</source>
        <translation>the source (EX) is no voltage source (type 0 or 5)</translation>
    </message>
    <message>
        <source>mehr als %1 Segmente</source>
        <translation>more than %1 segments</translation>
    </message>
    <message>
        <source>keine GE-Karte (Ende der Geometrie)</source>
        <translation>no GE card (the end of the geometry)</translation>
    </message>
    <message>
        <source>keine Quelle (EX-Karte)</source>
        <translation>no source (EX card)</translation>
    </message>
    <message>
        <source>kein Draht (GW, GA, GH) vor GE</source>
        <translation>no wire (GW, GA, GH) before GE</translation>
    </message>
    <message>
        <source>%1: ein Feld ist keine ganze Zahl</source>
        <translation>%1: a field is no whole number</translation>
    </message>
</context>
<context>
    <name>NecRun</name>
    <message>
        <source>ohne Angabe</source>
        <translation>no reason given</translation>
    </message>
    <message>
        <source>Das Rechenprogramm nec2c ist nicht installiert: unter Debian &quot;apt-get install nec2c&quot;, dann noch einmal.</source>
        <translation>The engine nec2c is not installed: on Debian &quot;apt-get install nec2c&quot;, then try again.</translation>
    </message>
    <message>
        <source>Kein temporärer Ordner für nec2c: %1</source>
        <translation>No temporary folder for nec2c: %1</translation>
    </message>
    <message>
        <source>Das Deck für nec2c wurde nicht geschrieben: %1</source>
        <translation>The deck for nec2c was not written: %1</translation>
    </message>
    <message>
        <source>nec2c startet nicht: %1</source>
        <translation>nec2c does not start: %1</translation>
    </message>
    <message>
        <source>nec2c rechnete länger als %1 s und wurde beendet: weniger Segmente oder Frequenzen, dann noch einmal.</source>
        <translation>nec2c computed for longer than %1 s and was stopped: fewer segments or frequencies, then try again.</translation>
    </message>
    <message>
        <source>nec2c lehnt das Deck ab: %1</source>
        <translation>nec2c refuses the deck: %1</translation>
    </message>
    <message>
        <source>nec2c gab keine Impedanz: %1</source>
        <translation>nec2c gave no impedance: %1</translation>
    </message>
    <message>
        <source>nec2c gab keine Impedanz bei %1 MHz</source>
        <translation>nec2c gave no impedance at %1 MHz</translation>
    </message>
    <message>
        <source>Ein Maß der Antenne liegt außerhalb seines Bereichs (Längen %1 bis %2 m, Winkel 10° bis 180°).</source>
        <translation>A size of the antenna lies outside its range (lengths %1 to %2 m, angles 10° to 180°).</translation>
    </message>
    <message>
        <source>Der Drahtdurchmesser liegt außerhalb von %1 bis %2 mm.</source>
        <translation>The wire&apos;s diameter lies outside %1 to %2 mm.</translation>
    </message>
    <message>
        <source>Die Zahl der Radials liegt außerhalb von 0 bis %1.</source>
        <translation>The number of radials lies outside 0 to %1.</translation>
    </message>
    <message>
        <source>Ein Draht liegt tiefer als %1 cm über dem Boden: NEC-2 rechnet keine Drähte im oder am Boden. Höher legen, oder ohne Boden (Freiraum).</source>
        <translation>A wire lies less than %1 cm above the ground: NEC-2 computes no wires in or on the ground. Raise it, or take no ground (free space).</translation>
    </message>
    <message>
        <source>Der Draht ist für seine Länge zu dick: die Segmente wären kürzer als vier Radien.</source>
        <translation>The wire is too thick for its length: the segments would be shorter than four radii.</translation>
    </message>
    <message>
        <source>Ein eigenes Deck hat seine eigenen Drähte.</source>
        <translation>A deck of one&apos;s own has its own wires.</translation>
    </message>
    <message>
        <source>%1 reicht von %2 bis %3 MHz: keine Impedanz bei %4 MHz</source>
        <translation>%1 spans %2 to %3 MHz: no impedance at %4 MHz</translation>
    </message>
    <message>
        <source>Zwei Frequenzen liegen näher beieinander, als nec2c sie ausgibt (fünf Stellen): ein größerer Schritt, dann noch einmal.</source>
        <translation>Two frequencies lie closer together than nec2c prints them (five digits): a larger step, then try again.</translation>
    </message>
</context>
<context>
    <name>NumberSpinBox</name>
    <message>
        <source>Höchstens %1</source>
        <translation>At most %1</translation>
    </message>
    <message>
        <source>Mindestens %1</source>
        <translation>At least %1</translation>
    </message>
</context>
<context>
    <name>PowerBreakdownView</name>
    <message>
        <source>Stück</source>
        <translation>Piece</translation>
    </message>
    <message>
        <source>An der Antenne</source>
        <translation>At the antenna</translation>
    </message>
    <message>
        <source>Hinein
W</source>
        <translation>In
W</translation>
    </message>
    <message>
        <source>Verlust
W</source>
        <translation>Lost
W</translation>
    </message>
    <message>
        <source>Verlust
%</source>
        <translation>Lost
%</translation>
    </message>
    <message>
        <source>Dämpf.
dB</source>
        <translation>Loss
dB</translation>
    </message>
    <message>
        <source>SWR
Sender</source>
        <translation>SWR
TX end</translation>
    </message>
    <message>
        <source>SWR
Antenne</source>
        <translation>SWR
ant. end</translation>
    </message>
    <message>
        <source>Die Leistung, die in das Stück geht</source>
        <translation>The power that goes into the piece</translation>
    </message>
    <message>
        <source>Die Leistung, die das Stück verliert</source>
        <translation>The power the piece loses</translation>
    </message>
    <message>
        <source>Der Verlust des Stücks in Prozent der Senderleistung</source>
        <translation>The piece&apos;s loss in per cent of the transmitter&apos;s power</translation>
    </message>
    <message>
        <source>Die Dämpfung des Stücks mit dem SWR darin</source>
        <translation>The piece&apos;s loss with the SWR in it</translation>
    </message>
    <message>
        <source>Das SWR am senderseitigen Ende des Stücks</source>
        <translation>The SWR at the piece&apos;s transmitter end</translation>
    </message>
    <message>
        <source>Das SWR am antennenseitigen Ende des Stücks</source>
        <translation>The SWR at the piece&apos;s antenna end</translation>
    </message>
    <message>
        <source>Summe (die Leistung des Senders)</source>
        <translation>Total (the transmitter&apos;s power)</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>Achtung!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
</context>
<context>
    <name>StationFile</name>
    <message>
        <source>ist keine Zahl</source>
        <translation>is not a number</translation>
    </message>
    <message>
        <source>%1 liegt außerhalb von %2 bis %3</source>
        <translation>%1 lies outside %2 to %3</translation>
    </message>
    <message>
        <source>ist kein gültiger Wert (%1)</source>
        <translation>is no valid value (%1)</translation>
    </message>
    <message>
        <source>keine Zahl</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>fehlt</source>
        <translation>is missing</translation>
    </message>
    <message>
        <source>ist kein Text</source>
        <translation>is not a text</translation>
    </message>
    <message>
        <source>ist weder true noch false</source>
        <translation>is neither true nor false</translation>
    </message>
    <message>
        <source>ist keine Liste von höchstens %1 Zahlenpaaren</source>
        <translation>is not a list of at most %1 pairs of numbers</translation>
    </message>
    <message>
        <source>hält ein Paar, das keine zwei gültigen Zahlen über 0 sind</source>
        <translation>holds a pair that is not two valid numbers above 0</translation>
    </message>
    <message>
        <source>kein JSON (%1)</source>
        <translation>not JSON (%1)</translation>
    </message>
    <message>
        <source>keine Station: kein JSON-Objekt</source>
        <translation>not a station: not a JSON object</translation>
    </message>
    <message>
        <source>keine Station: &quot;format&quot; ist nicht &quot;velmora-station&quot;</source>
        <translation>not a station: &quot;format&quot; is not &quot;velmora-station&quot;</translation>
    </message>
    <message>
        <source>&quot;version&quot; ist keine ganze Zahl ab 1</source>
        <translation>&quot;version&quot; is not a whole number from 1</translation>
    </message>
    <message>
        <source>eine Datei der Version %1 einer späteren Ausgabe; diese liest Version %2</source>
        <translation>a file of version %1 from a later release; this one reads version %2</translation>
    </message>
    <message>
        <source>weder &quot;antenna&quot; noch &quot;transmitter&quot;</source>
        <translation>neither &quot;antenna&quot; nor &quot;transmitter&quot;</translation>
    </message>
    <message>
        <source>weder &quot;m&quot; noch &quot;ft&quot;</source>
        <translation>neither &quot;m&quot; nor &quot;ft&quot;</translation>
    </message>
    <message>
        <source>ist weder ein Objekt {&quot;r&quot;, &quot;x&quot;} noch null</source>
        <translation>is neither an object {&quot;r&quot;, &quot;x&quot;} nor null</translation>
    </message>
    <message>
        <source>kein Stück: eine Leitung braucht wenigstens ein Kabel</source>
        <translation>no piece: a line needs at least one cable</translation>
    </message>
    <message>
        <source>mehr als %1 Stücke</source>
        <translation>more than %1 pieces</translation>
    </message>
    <message>
        <source>ist kein Objekt</source>
        <translation>is not an object</translation>
    </message>
    <message>
        <source>keine bekannte Art</source>
        <translation>no known kind</translation>
    </message>
    <message>
        <source>eine Länge von 0 oder darunter</source>
        <translation>a length at or below 0</translation>
    </message>
    <message>
        <source>weder &quot;cable&quot; noch &quot;part&quot;</source>
        <translation>neither &quot;cable&quot; nor &quot;part&quot;</translation>
    </message>
    <message>
        <source>kein Kabel: eine Leitung braucht wenigstens eines</source>
        <translation>no cable: a line needs at least one</translation>
    </message>
    <message>
        <source>mehr als ein Stück ist als Hauptleitung (&quot;main&quot;) bezeichnet</source>
        <translation>more than one piece is marked as the main run (&quot;main&quot;)</translation>
    </message>
    <message>
        <source>%1 (%2): die Daten im Kabelordner weichen ab; die der Station gelten.</source>
        <translation>%1 (%2): the data in the cable folder differ; the station&apos;s apply.</translation>
    </message>
    <message>
        <source>%1 (%2) ist nicht im Kabelordner; die Daten der Station gelten.</source>
        <translation>%1 (%2) is not in the cable folder; the station&apos;s data apply.</translation>
    </message>
    <message>
        <source>ist ein Ordner</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>größer als %1 MiB: keine Station</source>
        <translation>larger than %1 MiB: not a station</translation>
    </message>
    <message>
        <source>ist weder ein Objekt noch null</source>
        <translation>is neither an object nor null</translation>
    </message>
    <message>
        <source>weder &quot;fcc&quot; noch &quot;bemfv&quot; noch &quot;icnirp&quot;</source>
        <translation>none of &quot;fcc&quot;, &quot;bemfv&quot;, &quot;icnirp&quot;</translation>
    </message>
    <message>
        <source>0 Minuten Senden</source>
        <translation>0 minutes on</translation>
    </message>
    <message>
        <source>ein Abstand von 0</source>
        <translation>a distance of 0</translation>
    </message>
    <message>
        <source>ist keine Liste von höchstens %1 Bändern</source>
        <translation>is no list of at most %1 bands</translation>
    </message>
    <message>
        <source>0 MHz</source>
        <translation>0 MHz</translation>
    </message>
    <message>
        <source>keine bekannte Betriebsart</source>
        <translation>no known mode</translation>
    </message>
    <message>
        <source>keine ganze Zahl</source>
        <translation>no whole number</translation>
    </message>
    <message>
        <source>größer als 256 KiB</source>
        <translation>larger than 256 KiB</translation>
    </message>
    <message>
        <source>weder copper, aluminium noch ccs</source>
        <translation>none of copper, aluminium, ccs</translation>
    </message>
    <message>
        <source>weder average, poor, good, sea, perfect noch free</source>
        <translation>none of average, poor, good, sea, perfect, free</translation>
    </message>
    <message>
        <source>weder ein Name noch {&quot;permittivity&quot;, &quot;conductivity_s_per_m&quot;}</source>
        <translation>neither a name nor {&quot;permittivity&quot;, &quot;conductivity_s_per_m&quot;}</translation>
    </message>
    <message>
        <source>größer als %1 MiB</source>
        <translation>larger than %1 MiB</translation>
    </message>
    <message>
        <source>kein Antennenmodell: &quot;format&quot; ist nicht &quot;velmora-antenna&quot;</source>
        <translation>no antenna model: &quot;format&quot; is not &quot;velmora-antenna&quot;</translation>
    </message>
    <message>
        <source>ein Antennenmodell einer anderen Ausgabe; diese liest Version 1</source>
        <translation>an antenna model of another release; this one reads version 1</translation>
    </message>
    <message>
        <source>weder dipole, invv, vertical, deck noch file</source>
        <translation>none of dipole, invv, vertical, deck, file</translation>
    </message>
    <message>
        <source>keine Liste von 1 bis 100001 Punkten [MHz, R, X]</source>
        <translation>no list of 1 to 100001 points [MHz, R, X]</translation>
    </message>
    <message>
        <source>ein Punkt ist kein [MHz, R, X] in aufsteigender Frequenz</source>
        <translation>a point is no [MHz, R, X] in ascending frequency</translation>
    </message>
</context>
<context>
    <name>StationReport</name>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Die Leitung</source>
        <translation>The line</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Transmitter</translation>
    </message>
    <message>
        <source>Stecker, Schalter</source>
        <translation>Connectors, switches</translation>
    </message>
    <message>
        <source>Antenne</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source>Sender: %1 W. SWR gemessen %2 (der Wert jedes Bandes in der Tabelle der Bänder). %3, vom Sender zur Antenne.</source>
        <translation>Transmitter: %1 W. SWR measured %2 (each band&apos;s value in the table of the bands). %3, from the transmitter to the antenna.</translation>
    </message>
    <message>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Stück</source>
        <translation>Piece</translation>
    </message>
    <message>
        <source>Länge / ft</source>
        <translation>Length / ft</translation>
    </message>
    <message>
        <source>Länge / m</source>
        <translation>Length / m</translation>
    </message>
    <message>
        <source>Angepasst bei %1 MHz / dB</source>
        <translation>Matched at %1 MHz / dB</translation>
    </message>
    <message>
        <source>, Hauptleitung</source>
        <translation>, main run</translation>
    </message>
    <message>
        <source>%1: %2, Datenblatt: %3</source>
        <translation>%1: %2, datasheet: %3</translation>
    </message>
    <message>
        <source>Kopie in der Stationsdatei</source>
        <translation>copy in the station file</translation>
    </message>
    <message>
        <source>keine Angabe in der Kabeldatei</source>
        <translation>not given in the cable file</translation>
    </message>
    <message>
        <source>%1: eingegebene Dämpfung</source>
        <translation>%1: loss as typed</translation>
    </message>
    <message>
        <source>Quellen der Stücke: %1.</source>
        <translation>Sources of the pieces: %1.</translation>
    </message>
    <message>
        <source>Die Frequenz</source>
        <translation>The frequency</translation>
    </message>
    <message>
        <source>Die Bänder</source>
        <translation>The bands</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>f / MHz</source>
        <translation>f / MHz</translation>
    </message>
    <message>
        <source>SWR Antenne</source>
        <translation>SWR antenna</translation>
    </message>
    <message>
        <source>SWR Sender</source>
        <translation>SWR transmitter</translation>
    </message>
    <message>
        <source>Gesamt / dB</source>
        <translation>Total / dB</translation>
    </message>
    <message>
        <source>An der Antenne / W</source>
        <translation>At the antenna / W</translation>
    </message>
    <message>
        <source>U Spitze / V</source>
        <translation>V peak / V</translation>
    </message>
    <message>
        <source>Festigkeit / %</source>
        <translation>Of rating / %</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;***&quot;: keine Zahl, der Grund steht darunter. U Spitze: die höchste Spitzenspannung auf der Leitung, eine Schranke: √(2 · P · R0 · SWR an der Antenne), P hinter den Steckern; Festigkeit: ihr Anteil an der Spannungsfestigkeit des Kabels (* darüber; leer, wo die Kabeldatei keine für HF angibt).</source>
        <translation>&quot;***&quot;: no figure, the reason is given below. V peak: the highest peak voltage on the line, a bound: √(2 · P · R0 · SWR at the antenna), P behind the connectors; of rating: its share of the cable&apos;s voltage rating (* above it; empty where the cable file gives none for RF).</translation>
    </message>
    <message>
        <source>Die Bewertung der Station hat kein Band dieser Frequenz: kein Sicherheitsabstand hier (der Bericht über die Bänder der Station gibt ihn).</source>
        <translation>The station&apos;s evaluation has no band of this frequency: no safety distance here (the report over the station&apos;s bands gives it).</translation>
    </message>
    <message>
        <source>Keine Bewertung eingestellt (Fenster &quot;Sicherheitsabstand&quot;).</source>
        <translation>No evaluation set (window &quot;RF exposure&quot;).</translation>
    </message>
    <message>
        <source>Norm: %1</source>
        <translation>Standard: %1</translation>
    </message>
    <message>
        <source>mit Bodenreflexion (Faktor 2.56)</source>
        <translation>with ground reflection (factor 2.56)</translation>
    </message>
    <message>
        <source>ohne Bodenreflexion</source>
        <translation>without ground reflection</translation>
    </message>
    <message>
        <source>Tastgrad %1 für alle Bänder</source>
        <translation>duty factor %1 on every band</translation>
    </message>
    <message>
        <source>Tastgrad der Betriebsart je Band</source>
        <translation>each band&apos;s duty factor of its mode</translation>
    </message>
    <message>
        <source>%1 Minuten Senden, %2 Minuten Pause</source>
        <translation>%1 minutes on, %2 minutes off</translation>
    </message>
    <message>
        <source>dauernd Senden</source>
        <translation>transmitting all the time</translation>
    </message>
    <message>
        <source>Dämpfung des Diagramms zum Ort: %1 dB</source>
        <translation>pattern attenuation toward the place: %1 dB</translation>
    </message>
    <message>
        <source>im Abstand %1</source>
        <translation>at a distance of %1</translation>
    </message>
    <message>
        <source>Tastgrad</source>
        <translation>Duty factor</translation>
    </message>
    <message>
        <source>Zeitanteil</source>
        <translation>Time share</translation>
    </message>
    <message>
        <source>Anzeigepflicht nach BEMFV §9 (ab %1 W EIRP): ja.</source>
        <translation>Notification under BEMFV §9 (from %1 W EIRP): required.</translation>
    </message>
    <message>
        <source>Anzeigepflicht nach BEMFV §9 (ab %1 W EIRP): nein.</source>
        <translation>Notification under BEMFV §9 (from %1 W EIRP): not required.</translation>
    </message>
    <message>
        <source>Annahmen und Formeln</source>
        <translation>Assumptions and formulas</translation>
    </message>
    <message>
        <source>Kabel: Dämpfung je Meter k1 + k2 · f + k3 · √f (f in MHz), an die Datenblattwerte der Kabeldatei angepasst (Levenberg-Marquardt); außerhalb der Datenblattwerte ein Schätzwert. Quelle: das Datenblatt jedes Stücks (oben).</source>
        <translation>Cables: loss per metre k1 + k2 · f + k3 · √f (f in MHz), fitted to the datasheet figures of the cable file (Levenberg-Marquardt); outside the datasheet figures an estimate. Source: each piece&apos;s datasheet (above).</translation>
    </message>
    <message>
        <source>SWR: Gesamtdämpfung 10 · log10[(a² − r²) / (a · (1 − r²))], a = 10^(angepasste Dämpfung / 10 dB), r = (SWR − 1) / (SWR + 1): die reflektierte Leistung durchläuft die verlustbehaftete Leitung mehrmals (ARRL Antenna Book, &quot;Transmission Lines&quot;). Das setzt ein reelles Zo voraus; wo das komplexe Zo der Kabel oder Stücke verschiedener Impedanz die Dämpfung von der Phase der Antenne abhängig machen, stehen Bereiche über jede Phase.</source>
        <translation>SWR: total loss 10 · log10[(a² − r²) / (a · (1 − r²))], a = 10^(matched loss / 10 dB), r = (SWR − 1) / (SWR + 1): the reflected power passes the lossy line again and again (ARRL Antenna Book, &quot;Transmission Lines&quot;). This assumes a real Zo; where the cables&apos; complex Zo or pieces of different impedance make the loss depend on the antenna&apos;s phase, ranges over every phase are given.</translation>
    </message>
    <message>
        <source>Spannung: U Spitze ≤ √(2 · P · R0 · SWR) auf einer verlustlosen Leitung, eine Schranke; verglichen mit der Spannungsfestigkeit der Kabeldatei.</source>
        <translation>Voltage: V peak ≤ √(2 · P · R0 · SWR) on a lossless line, a bound; compared with the cable file&apos;s voltage rating.</translation>
    </message>
    <message>
        <source>Sicherheitsabstand im Fernfeld aus der mittleren Leistung an der Antenne (Leistung des Senders, Dämpfung der Leitung wie oben, Tastgrad, Zeitanteil): R = √(F · EIRP / (4π · S)) (FCC OET Bulletin 65, Gleichungen 3 und 6, F = 2.56 mit Bodenreflexion), d = √(30 Ω · EIRP) / E (Bundesnetzagentur, Formel 5). Grenzwerte: 47 CFR §1.1310 Tabelle 1, 26. BImSchV Anhang 1b, ICNIRP 1998; an einer Tabellengrenze gilt der strengere Wert. Tastgrade: OET 65 Supplement B (FCC, ICNIRP), Betriebsartfaktoren der Bundesnetzagentur (BEMFV). Das Fernfeld beginnt hier bei λ/2π; näher gilt die Rechnung nicht.</source>
        <translation>Safety distance in the far field from the average power at the antenna (the transmitter&apos;s power, the line&apos;s loss as above, duty factor, time share): R = √(F · EIRP / (4π · S)) (FCC OET Bulletin 65, equations 3 and 6, F = 2.56 with ground reflection), d = √(30 Ω · EIRP) / E (Bundesnetzagentur, formula 5). Limits: 47 CFR §1.1310 Table 1, 26. BImSchV Anhang 1b, ICNIRP 1998; at a boundary of a table the stricter value holds. Duty factors: OET 65 Supplement B (FCC, ICNIRP), the Bundesnetzagentur&apos;s mode factors (BEMFV). The far field is taken to begin at λ/2π; nearer, the calculation does not hold.</translation>
    </message>
    <message>
        <source>Alle Werte sind Rechnungen aus den Eingaben dieses Berichts, keine Messung und keine Rechtsberatung. Verantwortlich für die Bewertung der Station und ihre Dokumentation ist der Betreiber.</source>
        <translation>All figures are calculations from this report&apos;s inputs, not measurements and not legal advice. The operator is responsible for the station&apos;s evaluation and its documentation.</translation>
    </message>
    <message>
        <source>Die Station ist diesem Dokument als Datei %1 angehängt; &quot;Station öffnen...&quot; in Velmora liest sie wieder ein.</source>
        <translation>The station is attached to this document as the file %1; &quot;Open station...&quot; in Velmora reads it back.</translation>
    </message>
    <message>
        <source>Erstellt am %1 mit %2</source>
        <translation>Made on %1 with %2</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Kabel angepasst / dB</source>
        <translation>Cables matched / dB</translation>
    </message>
    <message>
        <source>Stecker, Teile / dB</source>
        <translation>Connectors, parts / dB</translation>
    </message>
</context>
<context>
    <name>Sweep</name>
    <message>
        <source>Die Leitung verdeckt die Antenne bei allen Frequenzen der Messung (Messfehler %1 dB).</source>
        <translation>The line hides the antenna at every frequency of the sweep (analyser error %1 dB).</translation>
    </message>
    <message>
        <source>Oberhalb %1 MHz verdeckt die Leitung die Antenne (Messfehler %2 dB).</source>
        <translation>Above %1 MHz the line hides the antenna (analyser error %2 dB).</translation>
    </message>
</context>
<context>
    <name>SweepCharts</name>
    <message>
        <source>Mit Tuner bei %1 MHz</source>
        <translation>With the tuner at %1 MHz</translation>
    </message>
    <message>
        <source>%1 Werte liegen über SWR %2, oberhalb des Diagramms.</source>
        <translation>%1 values lie above SWR %2, above the chart.</translation>
    </message>
    <message>
        <source>SWR (%1 Ω)</source>
        <translation>SWR (%1 Ω)</translation>
    </message>
    <message>
        <source>Frequenz / MHz</source>
        <translation>Frequency / MHz</translation>
    </message>
    <message>
        <source>R, X / Ω</source>
        <translation>R, X / Ω</translation>
    </message>
    <message>
        <source>Antenne</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Transmitter</translation>
    </message>
    <message>
        <source>SWR an der Antenne</source>
        <translation>SWR at the antenna</translation>
    </message>
    <message>
        <source>SWR am Sender</source>
        <translation>SWR at the transmitter</translation>
    </message>
    <message>
        <source>R Antenne</source>
        <translation>R antenna</translation>
    </message>
    <message>
        <source>X Antenne</source>
        <translation>X antenna</translation>
    </message>
    <message>
        <source>R Sender</source>
        <translation>R transmitter</translation>
    </message>
    <message>
        <source>X Sender</source>
        <translation>X transmitter</translation>
    </message>
</context>
<context>
    <name>SweepFile</name>
    <message>
        <source>Zeile länger als %1 Zeichen</source>
        <translation>line longer than %1 characters</translation>
    </message>
    <message>
        <source>größer als %1 MiB</source>
        <translation>larger than %1 MiB</translation>
    </message>
    <message>
        <source>keine Messdatei: Binärdaten (Steuerzeichen %1)</source>
        <translation>not a measurement file: binary data (control character %1)</translation>
    </message>
    <message>
        <source>eine Frequenz unter 0</source>
        <translation>a frequency below 0</translation>
    </message>
    <message>
        <source>eine Frequenz, zu groß zum Rechnen</source>
        <translation>a frequency too large to compute with</translation>
    </message>
    <message>
        <source>die Impedanz ist keine endliche Zahl</source>
        <translation>the impedance is no finite number</translation>
    </message>
    <message>
        <source>mehr als %1 Punkte</source>
        <translation>more than %1 points</translation>
    </message>
    <message>
        <source>kein Punkt in der Datei</source>
        <translation>no point in the file</translation>
    </message>
    <message>
        <source>die Frequenz %1 MHz noch einmal (zuerst in Zeile %2)</source>
        <translation>the frequency %1 MHz again (first on line %2)</translation>
    </message>
    <message>
        <source>Rauschparameter ignoriert</source>
        <translation>noise parameters ignored</translation>
    </message>
    <message>
        <source>den Punkt bei 0 Hz (Zeile %1) ausgelassen: eine Leitung hat bei Gleichstrom keinen Wert</source>
        <translation>the point at 0 Hz (line %1) left out: a line has no figure at DC</translation>
    </message>
    <message>
        <source>[Reference] braucht eine Impedanz über 0</source>
        <translation>[Reference] needs an impedance above 0</translation>
    </message>
    <message>
        <source>ein Schlüsselwort ohne &apos;]&apos;</source>
        <translation>a keyword without its &apos;]&apos;</translation>
    </message>
    <message>
        <source>Touchstone-Version &apos;%1&apos; ist nicht 2.0</source>
        <translation>Touchstone version &apos;%1&apos; is not 2.0</translation>
    </message>
    <message>
        <source>ein Schlüsselwort in einer Datei der Version 1 (oder [Version] fehlt): [%1]</source>
        <translation>a keyword in a version 1 file (or [Version] missing): [%1]</translation>
    </message>
    <message>
        <source>[Number of Ports] %1: in Version 2 nur Eintor-Dateien</source>
        <translation>[Number of Ports] %1: only one-port files in version 2</translation>
    </message>
    <message>
        <source>[Number of Frequencies] muss eine ganze Zahl von 1 bis %1 sein</source>
        <translation>[Number of Frequencies] must be a whole number from 1 to %1</translation>
    </message>
    <message>
        <source>[Network Data] vor der Optionszeile</source>
        <translation>[Network Data] before the option line</translation>
    </message>
    <message>
        <source>[Network Data] vor [Number of Frequencies]</source>
        <translation>[Network Data] before [Number of Frequencies]</translation>
    </message>
    <message>
        <source>unbekanntes Schlüsselwort [%1]</source>
        <translation>unknown keyword [%1]</translation>
    </message>
    <message>
        <source>die Option R braucht eine Impedanz über 0</source>
        <translation>option R needs an impedance above 0</translation>
    </message>
    <message>
        <source>unbekannte Option &apos;%1&apos;</source>
        <translation>unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Daten vor [Network Data]</source>
        <translation>data before [Network Data]</translation>
    </message>
    <message>
        <source>&apos;%1&apos; ist keine endliche Zahl</source>
        <translation>&apos;%1&apos; is no finite number</translation>
    </message>
    <message>
        <source>%1 Werte, wo eine Zeile %2 hat (die Frequenz und %3)</source>
        <translation>%1 values where a row has %2 (the frequency and %3)</translation>
    </message>
    <message>
        <source>mehr als 9</source>
        <translation>more than 9</translation>
    </message>
    <message>
        <source>ein Paar</source>
        <translation>one pair</translation>
    </message>
    <message>
        <source>vier Paare</source>
        <translation>four pairs</translation>
    </message>
    <message>
        <source>keine Optionszeile</source>
        <translation>no option line</translation>
    </message>
    <message>
        <source>%1 Frequenzen, wo [Number of Frequencies] %2 sagt</source>
        <translation>%1 frequencies where [Number of Frequencies] says %2</translation>
    </message>
    <message>
        <source>S11 einer Zweitor-Datei</source>
        <translation>S11 of a two-port file</translation>
    </message>
    <message>
        <source>die Kopfzeile nennt keine Spalte der Frequenz</source>
        <translation>the header names no frequency column</translation>
    </message>
    <message>
        <source>die Kopfzeile nennt keine Spalte R (oder Rs)</source>
        <translation>the header names no R (or Rs) column</translation>
    </message>
    <message>
        <source>die Kopfzeile nennt keine Spalte X (oder Xs)</source>
        <translation>the header names no X (or Xs) column</translation>
    </message>
    <message>
        <source>%1 Werte, wo die Kopfzeile %2 Spalten nennt</source>
        <translation>%1 values where the header names %2 columns</translation>
    </message>
    <message>
        <source>%1 Werte, wo eine Zeile ohne Kopfzeile 3 hat (MHz, R, X)</source>
        <translation>%1 values where a row without a header has 3 (MHz, R, X)</translation>
    </message>
    <message>
        <source>ist ein Ordner</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>keine Frequenz: %1</source>
        <translation>no frequency: %1</translation>
    </message>
    <message>
        <source>Eingangswerte der Antenne vor einer Frequenz</source>
        <translation>antenna input parameters before a frequency</translation>
    </message>
    <message>
        <source>Eingangswerte der Antenne ohne Zeile</source>
        <translation>antenna input parameters without a row</translation>
    </message>
    <message>
        <source>mehr als eine Quelle: das Modell braucht genau eine</source>
        <translation>more than one source: the model needs exactly one</translation>
    </message>
    <message>
        <source>keine endliche Zahl</source>
        <translation>no finite number</translation>
    </message>
    <message>
        <source>%1 Werte statt 11 (TAG, SEG, Spannung, Strom, Impedanz, Admittanz, Leistung)</source>
        <translation>%1 values instead of 11 (TAG, SEG, voltage, current, impedance, admittance, power)</translation>
    </message>
</context>
<context>
    <name>SweepTableModel</name>
    <message>
        <source>f / MHz</source>
        <translation>f / MHz</translation>
    </message>
    <message>
        <source>Antenne R / Ω</source>
        <translation>Antenna R / Ω</translation>
    </message>
    <message>
        <source>Antenne X / Ω</source>
        <translation>Antenna X / Ω</translation>
    </message>
    <message>
        <source>SWR Antenne</source>
        <translation>SWR antenna</translation>
    </message>
    <message>
        <source>RL Antenne / dB</source>
        <translation>RL antenna / dB</translation>
    </message>
    <message>
        <source>Sender R / Ω</source>
        <translation>Transmitter R / Ω</translation>
    </message>
    <message>
        <source>Sender X / Ω</source>
        <translation>Transmitter X / Ω</translation>
    </message>
    <message>
        <source>SWR Sender</source>
        <translation>SWR transmitter</translation>
    </message>
    <message>
        <source>RL Sender / dB</source>
        <translation>RL transmitter / dB</translation>
    </message>
    <message>
        <source>Dämpfung angepasst / dB</source>
        <translation>Matched loss / dB</translation>
    </message>
    <message>
        <source>Gesamtdämpfung / dB</source>
        <translation>Total loss / dB</translation>
    </message>
    <message>
        <source>Keine passive Antenne und Leitung ergeben diesen Punkt (R wäre kleiner als 0 Ω).</source>
        <translation>No passive antenna and line give this point (R would be below 0 Ω).</translation>
    </message>
    <message>
        <source>Unsicher: der Messfehler des Analysators, durch die Dämpfung der Leitung hin und zurück vergrößert, macht |Γ| an der Antenne um ±%1 unsicher.</source>
        <translation>Uncertain: the analyser&apos;s error, grown by the line&apos;s loss there and back, makes |Γ| at the antenna uncertain by ±%1.</translation>
    </message>
    <message>
        <source>±|Γ| Antenne</source>
        <translation>±|Γ| antenna</translation>
    </message>
</context>
<context>
    <name>SweepTunerBox</name>
    <message>
        <source>Bei %1 MHz hat die Messung keine Werte: dort lässt sich kein Tuner einstellen.</source>
        <translation>At %1 MHz the sweep has no figures: no tuner can be set there.</translation>
    </message>
    <message>
        <source>Bei %1 MHz: %2</source>
        <translation>At %1 MHz: %2</translation>
    </message>
    <message>
        <source>%1, abgestimmt bei %2 MHz: %3. SWR am Sender bis 2 von %4 bis %5 MHz.</source>
        <translation>%1, set at %2 MHz: %3. SWR at the transmitter up to 2 from %4 to %5 MHz.</translation>
    </message>
    <message>
        <source>keine Bauteile</source>
        <translation>no parts</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Tuner</translation>
    </message>
    <message>
        <source>Abgestimmt bei / MHz:</source>
        <translation>Set at / MHz:</translation>
    </message>
    <message>
        <source>Zeiger übernehmen</source>
        <translation>Take the pointer&apos;s</translation>
    </message>
    <message>
        <source>Den Tuner bei der Frequenz abstimmen, auf die der Zeiger im Diagramm zeigt.</source>
        <translation>Set the tuner at the frequency the pointer on the chart points to.</translation>
    </message>
</context>
<context>
    <name>SweepWindow</name>
    <message>
        <source>Achtung!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Die Messung kann nicht gelesen werden:</source>
        <translation>The measurement cannot be read:</translation>
    </message>
    <message>
        <source>Kein Kabel gewählt.</source>
        <translation>No cable chosen.</translation>
    </message>
    <message>
        <source>%1 ft</source>
        <translation>%1 ft</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>%1: %2; Nennimpedanz %3 Ω</source>
        <translation>%1: %2; nominal impedance %3 Ω</translation>
    </message>
    <message>
        <source>Keine Messung geöffnet. Eine Datei (Touchstone .s1p, .s2p, .ts oder CSV) öffnen oder auf das Fenster ziehen.</source>
        <translation>No measurement open. Open a file (Touchstone .s1p, .s2p, .ts or CSV) or drop it on the window.</translation>
    </message>
    <message>
        <source>%1: %2 Punkte, %3–%4 MHz%5</source>
        <translation>%1: %2 points, %3–%4 MHz%5</translation>
    </message>
    <message>
        <source>%1 bei %2 MHz</source>
        <translation>%1 at %2 MHz</translation>
    </message>
    <message>
        <source>keine in der Messung</source>
        <translation>none in the sweep</translation>
    </message>
    <message>
        <source>%1 MHz</source>
        <translation>%1 MHz</translation>
    </message>
    <message>
        <source>%1–%2 MHz (%3 kHz)</source>
        <translation>%1–%2 MHz (%3 kHz)</translation>
    </message>
    <message>
        <source>keine (kleinstes SWR 2 oder mehr)</source>
        <translation>none (lowest SWR 2 or more)</translation>
    </message>
    <message>
        <source>nicht innerhalb der Messung</source>
        <translation>not inside the sweep</translation>
    </message>
    <message>
        <source>Zeiger auf ein Diagramm: die Werte des Punkts.</source>
        <translation>Pointer on a chart: the figures of that point.</translation>
    </message>
    <message>
        <source>%1 MHz
Antenne: %2 Ω, SWR %3
Sender: %4 Ω, SWR %5
Gesamtdämpfung: %6 dB</source>
        <translation>%1 MHz
Antenna: %2 Ω, SWR %3
Transmitter: %4 Ω, SWR %5
Total loss: %6 dB</translation>
    </message>
    <message>
        <source>Messung öffnen</source>
        <translation>Open measurement</translation>
    </message>
    <message>
        <source>Messungen (*.s1p *.s2p *.ts *.csv *.txt);;Alle Dateien (*)</source>
        <translation>Measurements (*.s1p *.s2p *.ts *.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Touchstone 1.1 (*.s1p)</source>
        <translation>Touchstone 1.1 (*.s1p)</translation>
    </message>
    <message>
        <source>Tabelle (*.csv)</source>
        <translation>Table (*.csv)</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Bild speichern</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Bild (*.png)</source>
        <translation>Picture (*.png)</translation>
    </message>
    <message>
        <source>Messung durch die Leitung</source>
        <translation>Sweep through the line</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Gemessen:</source>
        <translation>Measured:</translation>
    </message>
    <message>
        <source>am Sender (durch die Leitung)</source>
        <translation>at the transmitter (through the line)</translation>
    </message>
    <message>
        <source>an der Antenne</source>
        <translation>at the antenna</translation>
    </message>
    <message>
        <source>Verkürzungsfaktor:</source>
        <translation>Velocity factor:</translation>
    </message>
    <message>
        <source>R und X am Sender zeigen</source>
        <translation>Show R and X at the transmitter</translation>
    </message>
    <message>
        <source>An der Antenne</source>
        <translation>At the antenna</translation>
    </message>
    <message>
        <source>Kleinstes SWR:</source>
        <translation>Lowest SWR:</translation>
    </message>
    <message>
        <source>Resonanz (X = 0):</source>
        <translation>Resonance (X = 0):</translation>
    </message>
    <message>
        <source>2:1-Bandbreite:</source>
        <translation>2:1 bandwidth:</translation>
    </message>
    <message>
        <source>Messung öffnen...</source>
        <translation>Open measurement...</translation>
    </message>
    <message>
        <source>Exportieren...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Bild speichern...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>SWR</source>
        <translation>SWR</translation>
    </message>
    <message>
        <source>R und X</source>
        <translation>R and X</translation>
    </message>
    <message>
        <source>Smith-Diagramm</source>
        <translation>Smith chart</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>%1 von %2 Punkten ohne Werte am anderen Ende: keine passive Antenne und Leitung ergeben sie (eine aktive oder fehlerhafte Messung). Die Tabelle nennt den Grund.</source>
        <translation>%1 of %2 points without figures at the other end: no passive antenna and line give them (an active or faulty reading). The table says why.</translation>
    </message>
    <message>
        <source>%1 von %2 Punkten ohne Werte: das Kabelmodell gibt dort keine Dämpfung.</source>
        <translation>%1 of %2 points without figures: the cable model gives no loss there.</translation>
    </message>
    <message>
        <source>Diese Punkte sind grau und zählen nicht in der Übersicht; das Band zeigt, wie weit das SWR an der Antenne unsicher ist.</source>
        <translation>Those points are grey and count in no summary figure; the band shows how uncertain the SWR at the antenna is.</translation>
    </message>
    <message>
        <source>Unsicher: die Leitung verdeckt die Antenne hier.</source>
        <translation>Uncertain: the line hides the antenna here.</translation>
    </message>
    <message>
        <source>%1, %2–%3 MHz, gemessen %4</source>
        <translation>%1, %2–%3 MHz, measured %4</translation>
    </message>
    <message>
        <source>am Sender</source>
        <translation>at the transmitter</translation>
    </message>
    <message>
        <source>antenne</source>
        <comment>a file name</comment>
        <translation>antenna</translation>
    </message>
    <message>
        <source>sender</source>
        <comment>a file name</comment>
        <translation>transmitter</translation>
    </message>
    <message>
        <source>messung</source>
        <comment>a file name</comment>
        <translation>sweep</translation>
    </message>
    <message>
        <source>Messfehler:</source>
        <translation>Analyser error:</translation>
    </message>
    <message>
        <source>Wie weit der Analysator neben der Wahrheit liest, als Reflexionsfaktor (Richtschärfe und Ähnliches); kleine Analysatoren etwa −40 dB. Durch eine verlustreiche Leitung wächst der Fehler an der Antenne mit der Dämpfung hin und zurück.</source>
        <translation>How far the analyser reads beside the truth, as a reflection coefficient (directivity and the like); small analysers about −40 dB. Through a lossy line the error at the antenna grows with the loss there and back.</translation>
    </message>
    <message>
        <source>%1 Stücke, %2; Hauptleitung %3, Nennimpedanz %4 Ω</source>
        <translation>%1 pieces, %2; main run %3, nominal impedance %4 Ω</translation>
    </message>
</context>
<context>
    <name>Tuner</name>
    <message>
        <source>Die Last hat kein R über 0 Ω: kein Tuner passt sie an.</source>
        <translation>The load has no R above 0 Ω: no tuner matches it.</translation>
    </message>
    <message>
        <source>Kein Netzwerk dieser Art bringt diese Last auf die Bezugsimpedanz.</source>
        <translation>No network of this kind brings this load to the reference impedance.</translation>
    </message>
    <message>
        <source>Keine Anpassung auf 1e-9 Ω gefunden.</source>
        <translation>No match to 1e-9 Ω found.</translation>
    </message>
    <message>
        <source>Die Anpassung braucht %1 pF, mehr als C max (%2 pF).</source>
        <translation>The match needs %1 pF, more than C max (%2 pF).</translation>
    </message>
    <message>
        <source>Die Anpassung braucht %1 µH, mehr als %2 µH.</source>
        <translation>The match needs %1 µH, more than %2 µH.</translation>
    </message>
    <message>
        <source>Die Anpassung braucht %1 µH, weniger als %2 µH.</source>
        <translation>The match needs %1 µH, less than %2 µH.</translation>
    </message>
</context>
<context>
    <name>TunerControls</name>
    <message>
        <source>Tuner:</source>
        <translation>Tuner:</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>im Shack</source>
        <translation>in the shack</translation>
    </message>
    <message>
        <source>an der Antenne</source>
        <translation>at the antenna</translation>
    </message>
    <message>
        <source>beide vergleichen</source>
        <translation>compare both</translation>
    </message>
    <message>
        <source>Netzwerk:</source>
        <translation>Network:</translation>
    </message>
    <message>
        <source>L, automatisch</source>
        <translation>L, automatic</translation>
    </message>
    <message>
        <source>L Tiefpass, C an der Last</source>
        <translation>L low-pass, C at the load</translation>
    </message>
    <message>
        <source>L Tiefpass, C am Sender</source>
        <translation>L low-pass, C at the transmitter</translation>
    </message>
    <message>
        <source>L Hochpass, L an der Last</source>
        <translation>L high-pass, L at the load</translation>
    </message>
    <message>
        <source>L Hochpass, L am Sender</source>
        <translation>L high-pass, L at the transmitter</translation>
    </message>
    <message>
        <source>T (C-L-C)</source>
        <translation>T (C-L-C)</translation>
    </message>
    <message>
        <source>Güte der Spule:</source>
        <translation>Coil Q:</translation>
    </message>
    <message>
        <source>Güte der Kondensatoren:</source>
        <translation>Capacitor Q:</translation>
    </message>
    <message>
        <source>unendlich</source>
        <translation>infinite</translation>
    </message>
    <message>
        <source>C2 / pF (T):</source>
        <translation>C2 / pF (T):</translation>
    </message>
    <message>
        <source>kleinste Dämpfung</source>
        <translation>least loss</translation>
    </message>
    <message>
        <source>C max (L) / pF:</source>
        <translation>C max (L) / pF:</translation>
    </message>
    <message>
        <source>C max (T) / pF:</source>
        <translation>C max (T) / pF:</translation>
    </message>
    <message>
        <source>Wo der Tuner steht: im Shack sieht er das Ende der Leitung am Sender, an der Antenne die Antenne selbst; beide vergleichen zeigt, wo die Station weniger verliert.</source>
        <translation>Where the tuner stands: in the shack it sees the line&apos;s transmitter end, at the antenna the antenna itself; compare both shows where the station loses less.</translation>
    </message>
    <message>
        <source>Automatisch: jedes L-Netzwerk aus zwei Teilen, das anpasst, das mit der kleinsten Dämpfung. T: Reihen-C, Parallel-L, Reihen-C.</source>
        <translation>Automatic: of every two-part L network that matches, the one with the least loss. T: series C, shunt L, series C.</translation>
    </message>
    <message>
        <source>Güte der Spule, 20 bis 200 in der Praxis; 0 heißt unendlich (verlustfrei).</source>
        <translation>The coil&apos;s Q, 20 to 200 in practice; 0 means infinite (loss-free).</translation>
    </message>
    <message>
        <source>Güte der Kondensatoren; 0 heißt unendlich (verlustfrei).</source>
        <translation>The capacitors&apos; Q; 0 means infinite (loss-free).</translation>
    </message>
    <message>
        <source>Der größte Kondensator eines L-Netzwerks (relaisgeschaltete L-Tuner haben einige tausend pF).</source>
        <translation>The largest capacitor of an L network (relay-switched L tuners have a few thousand pF).</translation>
    </message>
    <message>
        <source>Der größte Kondensator des T: beide Kondensatoren höchstens so groß.</source>
        <translation>The largest capacitor of the T: both capacitors at most this large.</translation>
    </message>
    <message>
        <source>C2 des T wie eingestellt; leer oder 0: die kleinste Dämpfung über alle C2.</source>
        <translation>The T&apos;s C2 as set; empty or 0: the least loss over every C2.</translation>
    </message>
</context>
<context>
    <name>TunerPanel</name>
    <message>
        <source>L Tiefpass, C an der Last</source>
        <translation>L low-pass, C at the load</translation>
    </message>
    <message>
        <source>L Tiefpass, C am Sender</source>
        <translation>L low-pass, C at the transmitter</translation>
    </message>
    <message>
        <source>L Hochpass, L an der Last</source>
        <translation>L high-pass, L at the load</translation>
    </message>
    <message>
        <source>L Hochpass, L am Sender</source>
        <translation>L high-pass, L at the transmitter</translation>
    </message>
    <message>
        <source>L aus zwei Spulen, eine an der Last</source>
        <translation>L of two coils, one at the load</translation>
    </message>
    <message>
        <source>L aus zwei Spulen, eine am Sender</source>
        <translation>L of two coils, one at the transmitter</translation>
    </message>
    <message>
        <source>L aus zwei Kondensatoren, einer an der Last</source>
        <translation>L of two capacitors, one at the load</translation>
    </message>
    <message>
        <source>L aus zwei Kondensatoren, einer am Sender</source>
        <translation>L of two capacitors, one at the transmitter</translation>
    </message>
    <message>
        <source>T (C-L-C)</source>
        <translation>T (C-L-C)</translation>
    </message>
    <message>
        <source>keins nötig: schon angepasst</source>
        <translation>none needed: matched already</translation>
    </message>
    <message>
        <source>Kein Tuner: oben wählen, wo er steht, oder beide Orte vergleichen.</source>
        <translation>No tuner: choose above where it stands, or compare both places.</translation>
    </message>
    <message>
        <source>Tuner im Shack</source>
        <translation>Tuner in the shack</translation>
    </message>
    <message>
        <source>Tuner an der Antenne</source>
        <translation>Tuner at the antenna</translation>
    </message>
    <message>
        <source>%1: Gesamtdämpfung %2 dB, %3 W an der Antenne.</source>
        <translation>%1: total loss %2 dB, %3 W at the antenna.</translation>
    </message>
    <message>
        <source>Netzwerk</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>Bauteile</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Verlust im Tuner / dB</source>
        <translation>Tuner loss / dB</translation>
    </message>
    <message>
        <source>Verlust im Tuner / W</source>
        <translation>Tuner loss / W</translation>
    </message>
    <message>
        <source>davon in der Spule / W</source>
        <translation>of it in the coil / W</translation>
    </message>
    <message>
        <source>Strom durch die Spule / A eff.</source>
        <translation>Coil current / A rms</translation>
    </message>
    <message>
        <source>Spannung an C1 / V Spitze</source>
        <translation>Voltage across C1 / V peak</translation>
    </message>
    <message>
        <source>Spannung an C2 / V Spitze</source>
        <translation>Voltage across C2 / V peak</translation>
    </message>
    <message>
        <source>Dämpfung der Leitung / dB</source>
        <translation>Line loss / dB</translation>
    </message>
    <message>
        <source>SWR auf der Leitung am Sender</source>
        <translation>SWR on the line at the transmitter</translation>
    </message>
    <message>
        <source>Gesamtdämpfung / dB</source>
        <translation>Total loss / dB</translation>
    </message>
    <message>
        <source>An der Antenne / W</source>
        <translation>At the antenna / W</translation>
    </message>
    <message>
        <source>SWR am Sender</source>
        <translation>SWR at the transmitter</translation>
    </message>
    <message>
        <source>Höchste Spannung auf der Leitung / V eff.</source>
        <translation>Highest voltage on the line / V rms</translation>
    </message>
    <message>
        <source>Keine Anpassung</source>
        <translation>No match</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Transmitter</translation>
    </message>
    <message>
        <source>Leitung</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Antenne</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source>Nicht an jedem gewählten Ort gibt es eine Anpassung: die Tabelle nennt den Grund.</source>
        <translation>Not every place chosen has a match: the table says why.</translation>
    </message>
    <message>
        <source>Keine passive Antenne ergibt diese Messung.</source>
        <translation>No passive antenna gives this reading.</translation>
    </message>
</context>
<context>
    <name>TunerVerdict</name>
    <message>
        <source>Der Sender sieht dort aber SWR %1: dafür braucht es eine zweite Anpassung im Shack.</source>
        <translation>But the transmitter sees SWR %1 there: that needs a second match in the shack.</translation>
    </message>
    <message>
        <source>Beide Orte geben dasselbe: %1 W an der Antenne.</source>
        <translation>Both places give the same: %1 W at the antenna.</translation>
    </message>
    <message>
        <source>Mit dem Tuner an der Antenne verliert die Station %1 dB weniger (%2 statt %3 dB): %4 W mehr an der Antenne.</source>
        <translation>With the tuner at the antenna the station loses %1 dB less (%2 against %3 dB): %4 W more at the antenna.</translation>
    </message>
    <message>
        <source>Mit dem Tuner im Shack verliert die Station %1 dB weniger (%2 statt %3 dB): %4 W mehr an der Antenne.</source>
        <translation>With the tuner in the shack the station loses %1 dB less (%2 against %3 dB): %4 W more at the antenna.</translation>
    </message>
</context>
<context>
    <name>VTable</name>
    <message>
        <source>Frequenz/MHz</source>
        <translation>Frequency/MHz</translation>
    </message>
    <message>
        <source>Dämpfung/db/100m</source>
        <translation>Loss/dB/100m</translation>
    </message>
    <message>
        <source>Dämpfung/db/100ft</source>
        <translation>Loss/dB/100ft</translation>
    </message>
</context>
<context>
    <name>VelocityFactorField</name>
    <message>
        <source>eingegeben; das Kabel nennt keinen</source>
        <translation>typed; the cable gives none</translation>
    </message>
    <message>
        <source>das Kabel nennt keinen</source>
        <translation>the cable gives none</translation>
    </message>
    <message>
        <source>abweichend vom Kabel (%1)</source>
        <translation>differs from the cable (%1)</translation>
    </message>
    <message>
        <source>wie im Kabel</source>
        <translation>as in the cable</translation>
    </message>
    <message>
        <source>unbekannt</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Wert des Kabels</source>
        <translation>Cable&apos;s value</translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <source>Velmora - Dämpfungsrechner</source>
        <translation>Velmora - Attenuation Calculator</translation>
    </message>
    <message>
        <source>Dämpfung</source>
        <translation>Attenuation</translation>
    </message>
    <message>
        <source>Länge / m</source>
        <translation>Length / m</translation>
    </message>
    <message>
        <source>f / MHz</source>
        <translation>f / MHz</translation>
    </message>
    <message>
        <source>Kabeltyp:</source>
        <translation>Cable type:</translation>
    </message>
    <message>
        <source>Band</source>
        <translation>Band</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Ändern / Ansehen</source>
        <translation>Change / View</translation>
    </message>
    <message>
        <source>wählen...</source>
        <translation>choose...</translation>
    </message>
    <message>
        <source>deutsch/german</source>
        <translation>deutsch/german</translation>
    </message>
    <message>
        <source>english</source>
        <translation>english</translation>
    </message>
    <message>
        <source>Sprache:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Updates und Anleitung:
</source>
        <translation>Updates and manual:
</translation>
    </message>
    <message>
        <source>Webseite öffnen</source>
        <translation>Open website</translation>
    </message>
    <message>
        <source>Beispielrechnung zur Leistungsübertragung</source>
        <translation>Example: power transfer</translation>
    </message>
    <message>
        <source>Leistung (z.B. in W):</source>
        <translation>Power (e.g. in W):</translation>
    </message>
    <message>
        <source>Transceiver (out):</source>
        <translation>Transceiver (out):</translation>
    </message>
    <message>
        <source>an der Antenne</source>
        <translation>at the antenna</translation>
    </message>
    <message>
        <source>Achtung!</source>
        <translation>Attention!</translation>
    </message>
    <message>
        <source>Die Kabeldatei %1 konnte nicht geschrieben werden.
Die Eingaben wurden nicht gespeichert.</source>
        <translation>The cable file %1 could not be written.
The input was not saved.</translation>
    </message>
    <message>
        <source>Fehlanpassung und Verbinder</source>
        <translation>Mismatch and connectors</translation>
    </message>
    <message>
        <source>SWR:</source>
        <translation>SWR:</translation>
    </message>
    <message>
        <source>gemessen:</source>
        <translation>measured:</translation>
    </message>
    <message>
        <source>am Sender</source>
        <translation>at the transmitter</translation>
    </message>
    <message>
        <source>Stecker, Schalter / dB:</source>
        <translation>Connectors, switches / dB:</translation>
    </message>
    <message>
        <source>SWR am Sender:</source>
        <translation>SWR at the transmitter:</translation>
    </message>
    <message>
        <source>An der Antenne / dBm:</source>
        <translation>At the antenna / dBm:</translation>
    </message>
    <message>
        <source>SWR an der Antenne:</source>
        <translation>SWR at the antenna:</translation>
    </message>
    <message>
        <source>Kabel vergleichen...</source>
        <translation>Compare cables...</translation>
    </message>
    <message>
        <source>Hersteller: %1</source>
        <translation>Maker: %1</translation>
    </message>
    <message>
        <source>Bezugsquelle: %1</source>
        <translation>Dealer: %1</translation>
    </message>
    <message>
        <source>Datenblattwerte: %1 MHz</source>
        <translation>Datasheet figures: %1 MHz</translation>
    </message>
    <message>
        <source>Zusatzverlust durch SWR (dB)</source>
        <translation>Additional loss from SWR (dB)</translation>
    </message>
    <message>
        <source>Das System nennt keinen Grund.</source>
        <translation>The system gave no reason.</translation>
    </message>
    <message>
        <source>Der Kabelordner %1 kann nicht angelegt oder beschrieben werden.
Neue und geänderte Kabeltypen können nicht gespeichert werden.</source>
        <translation>The cable folder %1 cannot be created or written.
New and changed cable types cannot be saved.</translation>
    </message>
    <message>
        <source>Belastbarkeit (W)</source>
        <translation>Power rating (W)</translation>
    </message>
    <message>
        <source>Impedanz...</source>
        <translation>Impedance...</translation>
    </message>
    <message>
        <source>Längeneinheit:</source>
        <translation>Length unit:</translation>
    </message>
    <message>
        <source>Länge / ft</source>
        <translation>Length / ft</translation>
    </message>
    <message>
        <source>Spannung, Spitze ≈ / V</source>
        <translation>Peak voltage ≈ / V</translation>
    </message>
    <message>
        <source>Schätzung für eine verlustfreie Leitung am Sender: √(2 · P · R0 · SWR am Sender), P die Leistung hinter den Steckern; in Klammern der Anteil an der Spannungsfestigkeit des Kabels</source>
        <translation>Estimate for a lossless line at the transmitter: √(2 · P · R0 · SWR at the transmitter), P the power behind the connectors; in brackets the share of the cable&apos;s voltage rating</translation>
    </message>
    <message>
        <source>Leitung...</source>
        <translation>Feed line...</translation>
    </message>
    <message>
        <source>Station öffnen...</source>
        <translation>Open station...</translation>
    </message>
    <message>
        <source>Station speichern...</source>
        <translation>Save station...</translation>
    </message>
    <message>
        <source>Station öffnen</source>
        <translation>Open station</translation>
    </message>
    <message>
        <source>Station (*.station);;Alle Dateien (*)</source>
        <translation>Station (*.station);;All files (*)</translation>
    </message>
    <message>
        <source>Die Station wurde nicht geöffnet:</source>
        <translation>The station was not opened:</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Station speichern</source>
        <translation>Save station</translation>
    </message>
    <message>
        <source>station</source>
        <comment>a file name</comment>
        <translation>station</translation>
    </message>
    <message>
        <source>Station (*.station)</source>
        <translation>Station (*.station)</translation>
    </message>
    <message>
        <source>SWR (%1 Ω):</source>
        <translation>SWR (%1 Ω):</translation>
    </message>
    <message>
        <source>Sicherheitsabstand...</source>
        <translation>RF exposure...</translation>
    </message>
    <message>
        <source>Bericht (PDF)...</source>
        <translation>Report (PDF)...</translation>
    </message>
    <message>
        <source>Drucken...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Bericht speichern</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Das PDF konnte nicht erstellt werden.</source>
        <translation>The PDF could not be made.</translation>
    </message>
    <message>
        <source>Bericht drucken</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>Der Bericht wurde nicht gedruckt.</source>
        <translation>The report was not printed.</translation>
    </message>
    <message>
        <source>Antenne...</source>
        <translation>Antenna...</translation>
    </message>
</context>
</TS>
