<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk_SK">
<context>
    <name>BuildSheetWindow</name>
    <message>
        <source>Podklady na navinutie</source>
        <translation>Build sheet</translation>
    </message>
    <message>
        <source>Voľby</source>
        <translation>Choices</translation>
    </message>
    <message>
        <source>Izolácia &amp;drôtu:</source>
        <translation>Wire &amp;insulation:</translation>
    </message>
    <message>
        <source>Izolácia drôtu</source>
        <translation>Wire insulation</translation>
    </message>
    <message>
        <source>stupeň 1 (tenšia)</source>
        <translation>grade 1 (thinner)</translation>
    </message>
    <message>
        <source>stupeň 2 (hrubšia)</source>
        <translation>grade 2 (thicker)</translation>
    </message>
    <message>
        <source>&amp;Jadro:</source>
        <translation>&amp;Core:</translation>
    </message>
    <message>
        <source>Jadro</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Šírka stĺpika &amp;a:</source>
        <translation>Tongue width &amp;a:</translation>
    </message>
    <message>
        <source>Šírka stĺpika a</source>
        <translation>Tongue width a</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Výška &amp;zväzku b:</source>
        <translation>&amp;Stack height b:</translation>
    </message>
    <message>
        <source>Výška zväzku b</source>
        <translation>Stack height b</translation>
    </message>
    <message>
        <source>Šírka &amp;okna c:</source>
        <translation>&amp;Window width c:</translation>
    </message>
    <message>
        <source>Šírka okna c</source>
        <translation>Window width c</translation>
    </message>
    <message>
        <source>&amp;Výška okna hw:</source>
        <translation>Window &amp;height hw:</translation>
    </message>
    <message>
        <source>Výška okna hw</source>
        <translation>Window height hw</translation>
    </message>
    <message>
        <source>Pl&amp;ech:</source>
        <translation>S&amp;teel:</translation>
    </message>
    <message>
        <source>Plech</source>
        <translation>Steel</translation>
    </message>
    <message>
        <source>M400-50A</source>
        <translation>M400-50A</translation>
    </message>
    <message>
        <source>M530-50A</source>
        <translation>M530-50A</translation>
    </message>
    <message>
        <source>M800-50A</source>
        <translation>M800-50A</translation>
    </message>
    <message>
        <source>Rez oknom jadra</source>
        <translation>Section through the core window</translation>
    </message>
    <message>
        <source>Použiť &amp;Pk z vinutia</source>
        <translation>Use &amp;Pk of the winding</translation>
    </message>
    <message>
        <source>Použiť &amp;L jadra</source>
        <translation>Use &amp;L of the core</translation>
    </message>
    <message>
        <source>automaticky</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>vlastné rozmery</source>
        <translation>own dimensions</translation>
    </message>
    <message>
        <source>Vla&amp;stný zväzok b:</source>
        <translation>Own stac&amp;k b:</translation>
    </message>
    <message>
        <source>Vlastný zväzok</source>
        <translation>Own stack</translation>
    </message>
    <message>
        <source>Výška zväzku lamely série v celých mm, od ⌈a/2⌉ do 2a; bez voľby je to výška, ktorá dáva Sfe.</source>
        <translation>The stack height of the series lamination in whole millimetres, from ⌈a/2⌉ to 2a; unchecked, it is the height that gives Sfe.</translation>
    </message>
    <message>
        <source>Vlastný zväzok b</source>
        <translation>Own stack b</translation>
    </message>
    <message>
        <source>&amp;Kostra:</source>
        <translation>&amp;Bobbin:</translation>
    </message>
    <message>
        <source>Kostra</source>
        <translation>Bobbin</translation>
    </message>
    <message>
        <source>Dvojkomorová kostra: primár a sekundár vedľa seba, každý vo vlastnej komore, oddelené stenou 1 mm.</source>
        <translation>Two-chamber bobbin: the primary and the secondary side by side, each in its own chamber, separated by a 1 mm wall.</translation>
    </message>
    <message>
        <source>jednokomorová</source>
        <translation>one chamber</translation>
    </message>
    <message>
        <source>dvojkomorová</source>
        <translation>two chambers</translation>
    </message>
    <message>
        <source>Vinutia</source>
        <translation>Windings</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>--pdf potrebuje výstupný súbor a súbor s návrhom: mavek --pdf VÝSTUP SÚBOR</source>
        <translation>--pdf needs an output file and a design file: mavek --pdf OUTPUT FILE</translation>
    </message>
    <message>
        <source>Návrh malého jednofázového sieťového transformátora.</source>
        <translation>Design of a small single-phase mains transformer.</translation>
    </message>
    <message>
        <source>Vypíše správu o návrhu v SÚBORE (text, ktorý kopíruje Ctrl+C) bez okna.</source>
        <translation>Prints the report of the design in FILE (the text Ctrl+C copies) without a window.</translation>
    </message>
    <message>
        <source>SÚBOR</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Zapíše list návrhu zo SÚBORU ako PDF do VÝSTUPU bez okna; VÝSTUP - je štandardný výstup, súbor s menom - je ./-.</source>
        <translation>Writes the design sheet of FILE as PDF to OUTPUT without a window; an OUTPUT of - is standard output, a file named - is ./-.</translation>
    </message>
    <message>
        <source>VÝSTUP</source>
        <translation>OUTPUT</translation>
    </message>
    <message>
        <source>Jazyk okna a textov: %1 (inak podľa voľby v menu a systému).</source>
        <translation>Language of the window and texts: %1 (otherwise as chosen in the menu, or the system&apos;s).</translation>
    </message>
    <message>
        <source>JAZYK</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>súbor</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Návrh, ktorý sa otvorí (.mavek).</source>
        <translation>The design to open (.mavek).</translation>
    </message>
    <message>
        <source>[SÚBOR]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>Jazyk „%1“ program nepozná; pozná %2.</source>
        <translation>The program does not know the language &quot;%1&quot;; it knows %2.</translation>
    </message>
    <message>
        <source>Otvoriť sa dá jeden návrh naraz.</source>
        <translation>Only one design can be opened at a time.</translation>
    </message>
    <message>
        <source>Správu sa nepodarilo zapísať na štandardný výstup: %1.</source>
        <translation>Could not write the report to standard output: %1.</translation>
    </message>
    <message>
        <source>--report a --pdf sa nedajú použiť naraz.</source>
        <translation>--report and --pdf cannot be used together.</translation>
    </message>
    <message>
        <source>--report potrebuje jeden súbor s návrhom: mavek --report SÚBOR</source>
        <translation>--report needs one design file: mavek --report FILE</translation>
    </message>
    <message>
        <source>Voľba --%1 je zadaná viac ako raz.</source>
        <translation>The option --%1 is given more than once.</translation>
    </message>
    <message>
        <source>Žiadny návrh nespĺňa obmedzenia optimalizácie (indukcia, prúdová hustota, oteplenie, hmotnosť).</source>
        <translation>No design meets the optimiser&apos;s limits (flux density, current density, temperature rise, mass).</translation>
    </message>
    <message>
        <source>Výsledok optimalizácie sa nepodarilo zapísať na štandardný výstup: %1.</source>
        <translation>Could not write the optimiser&apos;s result to standard output: %1.</translation>
    </message>
    <message>
        <source>--optimise sa nedá použiť s --report ani s --pdf.</source>
        <translation>--optimise cannot be used with --report or --pdf.</translation>
    </message>
    <message>
        <source>--optimise potrebuje jeden súbor s návrhom: mavek --optimise SÚBOR</source>
        <translation>--optimise needs one design file: mavek --optimise FILE</translation>
    </message>
    <message>
        <source>Vyhľadá najlepšie návrhy pre zadanie v SÚBORE a vypíše ich ako CSV bez okna.</source>
        <translation>Searches for the best designs for the rating in FILE and prints them as CSV, without a window.</translation>
    </message>
    <message>
        <source>Štandardný výstup bol pri spustení programu zatvorený.</source>
        <translation>Standard output was closed when the program started.</translation>
    </message>
    <message>
        <source>--rate potrebuje jadro, ktoré nezávisí od Sn: plech radu s vlastnou výškou zväzku (core=series so stack) alebo vlastné jadro (core=custom).</source>
        <translation>--rate needs a core that does not follow Sn: a series lamination with its own stack (core=series with stack) or a custom core (core=custom).</translation>
    </message>
    <message>
        <source>Toto jadro neunesie v rámci obmedzení optimalizácie žiadny výkon od %1 VA: zlyháva %2 (%3).</source>
        <translation>This core carries no rated power from %1 VA up within the optimiser&apos;s limits: %2 fails (%3).</translation>
    </message>
    <message>
        <source>--rate sa nedá použiť s --report, --pdf ani --optimise.</source>
        <translation>--rate cannot be used with --report, --pdf or --optimise.</translation>
    </message>
    <message>
        <source>--rate potrebuje jeden súbor s návrhom: mavek --rate SÚBOR</source>
        <translation>--rate needs one design file: mavek --rate FILE</translation>
    </message>
    <message>
        <source>Vypočíta najväčší výkon, ktorý unesie jadro návrhu v SÚBORE, a vypíše ho ako CSV bez okna.</source>
        <translation>Computes the largest rated power the core of the design in FILE carries and prints it as CSV, without a window.</translation>
    </message>
</context>
<context>
    <name>CopyCommands</name>
    <message>
        <source>Kopírovať výsledky</source>
        <translation>Copy results</translation>
    </message>
    <message>
        <source>Kopírovať graf</source>
        <translation>Copy chart</translation>
    </message>
</context>
<context>
    <name>DesignFile</name>
    <message>
        <source>celé číslo od %1 do %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>%1 až %2 v krokoch po %3</source>
        <translation>%1 to %2 in steps of %3</translation>
    </message>
    <message>
        <source> alebo </source>
        <translation> or </translation>
    </message>
    <message>
        <source>číslo lamely série (3a): %1</source>
        <translation>a lamination number of the series (3a): %1</translation>
    </message>
    <message>
        <source>Súbor „%1“ nie je návrh: má %2 bajtov, návrh má najviac %3 bajtov.</source>
        <translation>The file &quot;%1&quot; is not a design: it has %2 bytes, a design has at most %3 bytes.</translation>
    </message>
    <message>
        <source>Súbor „%1“ je prázdny.</source>
        <translation>The file &quot;%1&quot; is empty.</translation>
    </message>
    <message>
        <source>Súbor „%1“ nie je návrh: nie je to text v UTF-8.</source>
        <translation>The file &quot;%1&quot; is not a design: it is not UTF-8 text.</translation>
    </message>
    <message>
        <source>Súbor „%1“ nie je návrh MAVEK: chýba skupina [MAVEK] s kľúčom format.</source>
        <translation>The file &quot;%1&quot; is not a MAVEK design: the group [MAVEK] with the key format is missing.</translation>
    </message>
    <message>
        <source>Súbor „%1“ nie je návrh MAVEK: format = „%2“; povolené je celé číslo od 1.</source>
        <translation>The file &quot;%1&quot; is not a MAVEK design: format = &quot;%2&quot;; allowed is a whole number from 1.</translation>
    </message>
    <message>
        <source>Súbor „%1“: chýba kľúč %2 v skupine [design].</source>
        <translation>The file &quot;%1&quot;: the key %2 is missing from the group [design].</translation>
    </message>
    <message>
        <source>Súbor „%1“: %2 = „%3“ nie je celé číslo; povolené je %4.</source>
        <translation>The file &quot;%1&quot;: %2 = &quot;%3&quot; is not a whole number; allowed is %4.</translation>
    </message>
    <message>
        <source>Súbor „%1“: %2 = „%3“ nie je násobok %4; povolené je %5.</source>
        <translation>The file &quot;%1&quot;: %2 = &quot;%3&quot; is not a multiple of %4; allowed is %5.</translation>
    </message>
    <message>
        <source>Súbor „%1“: %2 = „%3“ nie je povolená hodnota; povolené je %4.</source>
        <translation>The file &quot;%1&quot;: %2 = &quot;%3&quot; is not an allowed value; allowed is %4.</translation>
    </message>
    <message>
        <source>Súbor „%1“: %2 = „%3“ nie je číslo; povolené je %4.</source>
        <translation>The file &quot;%1&quot;: %2 = &quot;%3&quot; is not a number; allowed is %4.</translation>
    </message>
    <message>
        <source>Súbor „%1“: %2 = „%3“ je mimo rozsahu; povolené je %4.</source>
        <translation>The file &quot;%1&quot;: %2 = &quot;%3&quot; is out of range; allowed is %4.</translation>
    </message>
    <message>
        <source>celé číslo od 1 do %1 W (hranica pre Sn = %2 VA a Uk = %3 %)</source>
        <translation>a whole number from 1 to %1 W (the bound for Sn = %2 VA and Uk = %3 %)</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nepodarilo uložiť: %2.</source>
        <translation>The file &quot;%1&quot; could not be saved: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ nie je návrh: je to priečinok.</source>
        <translation>The file &quot;%1&quot; is not a design: it is a folder.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá čítať: %2.</source>
        <translation>The file &quot;%1&quot; cannot be read: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ nie je návrh: nie je to text INI.</source>
        <translation>The file &quot;%1&quot; is not a design: it is not INI text.</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>Súbor „%1“ nie je návrh: nie je to obyčajný súbor (ale napríklad rúra alebo zariadenie).</source>
        <translation>The file &quot;%1&quot; is not a design: it is not a regular file (but a pipe or a device, for example).</translation>
    </message>
    <message>
        <source>pri construction = %1 číslo lamely série %2 (3a): %3</source>
        <translation>with construction = %1, the number of a lamination of the %2 series (3a): %3</translation>
    </message>
    <message>
        <source>Súbor „%1“: Sn = %2 VA a Uk = %3 % dávajú hranicu Pk (Sn × Uk / 100) pod 1 W, pri ktorej okno vráti výkon na 300 VA; povolené je Sn × Uk / 100 aspoň 1 W.</source>
        <translation>The file &quot;%1&quot;: Sn = %2 VA and Uk = %3 % give a Pk bound (Sn × Uk / 100) below 1 W, at which the window sets the rated power back to 300 VA; allowed is Sn × Uk / 100 of at least 1 W.</translation>
    </message>
    <message>
        <source>celé číslo od 1 do %1 W (hranica pre Sn = %2 VA a Uk = %3 % je nad %4 W a okno vtedy nechá hranicu väčšieho výkonu, najviac tú pre Sn = %5 VA)</source>
        <translation>a whole number from 1 to %1 W (the bound for Sn = %2 VA and Uk = %3 % is above %4 W, where the window keeps the bound of a larger rated power, at most that for Sn = %5 VA)</translation>
    </message>
    <message>
        <source>Súbor „%1“ bol uložený novšou verziou programu (formát %2); tento program číta formáty 1 až %3.</source>
        <translation>The file &quot;%1&quot; was saved by a newer version of the program (format %2); this program reads formats 1 to %3.</translation>
    </message>
    <message>
        <source>0 (zväzok zo Sfe) alebo celé číslo od %1 do %2 mm (⌈a/2⌉ až 2a lamely %3)</source>
        <translation>0 (the stack from Sfe) or a whole number from %1 to %2 mm (⌈a/2⌉ to 2a of lamination %3)</translation>
    </message>
    <message>
        <source>%1 alebo prázdne (predvolené pravidlo)</source>
        <translation>%1 or empty (the default rule)</translation>
    </message>
    <message>
        <source>Súbor „%1“: chýba kľúč %2 v skupine [%3].</source>
        <translation>The file &quot;%1&quot;: the key %2 is missing from the group [%3].</translation>
    </message>
    <message>
        <source>Súbor „%1“: [%2] je vinutie navyše; návrh má najviac 8 vinutí, ďalšie vinutia v skupinách [winding-3] až [winding-8].</source>
        <translation>The file &quot;%1&quot;: [%2] is one winding too many; a design has at most 8 windings, the further ones in the groups [winding-3] to [winding-8].</translation>
    </message>
    <message>
        <source>Súbor „%1“: skupina [%2] nie je povolená; primár je v skupine [design], vinutia 2 až 8 v [winding-2] až [winding-8].</source>
        <translation>The file &quot;%1&quot;: the group [%2] is not allowed; the primary is in the group [design], windings 2 to 8 in [winding-2] to [winding-8].</translation>
    </message>
    <message>
        <source>Súbor „%1“: skupina [%2] je v súbore viackrát; každé vinutie má jednu skupinu.</source>
        <translation>The file &quot;%1&quot;: the group [%2] is in the file more than once; each winding has one group.</translation>
    </message>
    <message>
        <source>Súbor „%1“: kľúč %2 je v skupine [%3] viackrát.</source>
        <translation>The file &quot;%1&quot;: the key %2 is in the group [%3] more than once.</translation>
    </message>
    <message>
        <source>Súbor „%1“: skupina [%2] bez skupiny [winding-%3]; ďalšie vinutia sú číslované od 3 bez medzery.</source>
        <translation>The file &quot;%1&quot;: the group [%2] without the group [winding-%3]; further windings are numbered from 3 without a gap.</translation>
    </message>
    <message>
        <source>Súbor „%1“: %2 = „%3“ nie je povolený názov; povolené je %4.</source>
        <translation>The file &quot;%1&quot;: %2 = &quot;%3&quot; is not an allowed name; allowed is %4.</translation>
    </message>
    <message>
        <source>1 až 24 znakov bez riadiacich znakov</source>
        <translation>1 to 24 characters without control characters</translation>
    </message>
    <message>
        <source>Súbor „%1“: %2 nie je kľúč vinutia 2; jeho napätie a výkon sú U2 a Sn v skupine [design].</source>
        <translation>The file &quot;%1&quot;: %2 is not a key of winding 2; its voltage and power are U2 and Sn in the group [design].</translation>
    </message>
    <message>
        <source>„wound“; „kept“ len pri core = series so stack alebo pri core = custom (ponechaný primár potrebuje skutočné jadro)</source>
        <translation>&quot;wound&quot;; &quot;kept&quot; only with core = series and a stack or with core = custom (a kept primary needs a real core)</translation>
    </message>
    <message>
        <source>Súbor „%1“: chýba kľúč %2 v skupine [build-sheet]; pri primary = kept je povinný.</source>
        <translation>The file &quot;%1&quot;: the key %2 is missing from the group [build-sheet]; it is required with primary = kept.</translation>
    </message>
</context>
<context>
    <name>DesignHistory</name>
    <message>
        <source>&amp;Späť %1</source>
        <translation>&amp;Undo %1</translation>
    </message>
    <message>
        <source>&amp;Späť</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Znova %1</source>
        <translation>&amp;Redo %1</translation>
    </message>
    <message>
        <source>&amp;Znova</source>
        <translation>&amp;Redo</translation>
    </message>
</context>
<context>
    <name>DesignSheet</name>
    <message>
        <source>PDF „%1“ sa nedá zapísať: %2</source>
        <translation>The PDF &quot;%1&quot; cannot be written: %2</translation>
    </message>
    <message>
        <source>okno c × hw = %1, mierka %2 : %3</source>
        <translation>window c × hw = %1, scale %2 : %3</translation>
    </message>
    <message>
        <source>primárne vinutie</source>
        <translation>primary winding</translation>
    </message>
    <message>
        <source>sekundárne vinutie</source>
        <translation>secondary winding</translation>
    </message>
    <message>
        <source>kostra cievky</source>
        <translation>coil bobbin</translation>
    </message>
    <message>
        <source>okno jadra</source>
        <translation>core window</translation>
    </message>
    <message>
        <source>hranica 90 % šírky okna</source>
        <translation>limit at 90 % of the window width</translation>
    </message>
    <message>
        <source>Značky na tejto strane</source>
        <translation>Symbols on this page</translation>
    </message>
    <message>
        <source>stredná odbočka vinutia</source>
        <translation>centre tap of a winding</translation>
    </message>
    <message>
        <source>PDF sa nepodarilo zapísať na štandardný výstup: %1.</source>
        <translation>Could not write the PDF to standard output: %1.</translation>
    </message>
</context>
<context>
    <name>KeptPrimaryBox</name>
    <message>
        <source>Ponechaný primár</source>
        <translation>Primary kept</translation>
    </message>
    <message>
        <source>Ponec&amp;haný primár</source>
        <translation>Primar&amp;y kept</translation>
    </message>
    <message>
        <source>Primár ostáva na jadre a znova sa nenavíja; navíjajú sa len sekundáry nad ním. Len pri lamele série s vlastným zväzkom alebo pri vlastných rozmeroch jadra.</source>
        <translation>The primary stays on the core and is not wound again; only the secondaries are wound over it. Only with a series lamination with its own stack or with custom core dimensions.</translation>
    </message>
    <message>
        <source>Len pri lamele série s vlastným zväzkom alebo pri vlastných rozmeroch jadra.</source>
        <translation>Only with a series lamination with its own stack or with custom core dimensions.</translation>
    </message>
    <message>
        <source>&amp;Miesto nad ním:</source>
        <translation>R&amp;oom over it:</translation>
    </message>
    <message>
        <source>Miesto nad ponechaným primárom</source>
        <translation>Room over the kept primary</translation>
    </message>
    <message>
        <source>Miesto, ktoré ponechané vinutie necháva v okne naprieč vinutím; pri jadrovom vyhotovení miesto cievky jedného stĺpika.</source>
        <translation>The room the kept winding leaves in the window across the build; on a core-type core the room of one leg&apos;s coil.</translation>
    </message>
    <message>
        <source>Skúšobné závi&amp;ty n:</source>
        <translation>T&amp;est turns n:</translation>
    </message>
    <message>
        <source>Závity skúšobného vinutia</source>
        <translation>Turns of the test winding</translation>
    </message>
    <message>
        <source>Niekoľko závitov navinutých skúšobne nad ponechaný primár.</source>
        <translation>A few turns wound over the kept primary for the test.</translation>
    </message>
    <message>
        <source>Namerané &amp;U:</source>
        <translation>&amp;Measured U:</translation>
    </message>
    <message>
        <source>Napätie skúšobného vinutia</source>
        <translation>Voltage of the test winding</translation>
    </message>
    <message>
        <source>Napätie namerané na skúšobných závitoch, keď je primár na napätí U1.</source>
        <translation>The voltage measured across the test turns with the primary at U1.</translation>
    </message>
    <message>
        <source>Odpor R&amp;1 pri 20 °C:</source>
        <translation>R&amp;1 at 20 °C:</translation>
    </message>
    <message>
        <source>Odpor R1 nameraný</source>
        <translation>R1 measured</translation>
    </message>
    <message>
        <source>Odpor R1 ponechaného primáru pri 20 °C</source>
        <translation>R1 of the kept primary at 20 °C</translation>
    </message>
    <message>
        <source>Odpor ponechaného primáru nameraný ohmmetrom pri 20 °C; bez neho sa jeho straty nezarátajú do PCu, η, uR ani ΔT.</source>
        <translation>The kept primary&apos;s resistance measured with an ohmmeter at 20 °C; without it its loss is left out of PCu, η, uR and ΔT.</translation>
    </message>
    <message>
        <source>Prevziať do &amp;návrhu</source>
        <translation>Use in the desi&amp;gn</translation>
    </message>
    <message>
        <source>Nastaví B návrhu na krok, ktorého Uiz je najbližšie nameranému Uizm, aby závity návrhu zodpovedali jadru.</source>
        <translation>Sets the design&apos;s B to the step whose Uiz comes nearest the measured Uizm, so that the design&apos;s turns follow the core.</translation>
    </message>
    <message>
        <source>Prevíjanie jadra</source>
        <translation>Rewinding a core</translation>
    </message>
</context>
<context>
    <name>LimitWords</name>
    <message>
        <source>zaplnenie okna</source>
        <translation>the fit</translation>
    </message>
    <message>
        <source>indukcia</source>
        <translation>the flux density</translation>
    </message>
    <message>
        <source>prúdová hustota</source>
        <translation>the current density</translation>
    </message>
    <message>
        <source>oteplenie</source>
        <translation>the heating</translation>
    </message>
    <message>
        <source>úbytok napätia uR</source>
        <translation>the regulation</translation>
    </message>
    <message>
        <source>hmotnosť</source>
        <translation>the mass</translation>
    </message>
</context>
<context>
    <name>LoadChart</name>
    <message>
        <source>Usek=f(Pz,cos(fi))</source>
        <translation>Usek=f(Pz,cos(fi))</translation>
    </message>
    <message>
        <source>Pz [W]</source>
        <translation>Pz [W]</translation>
    </message>
    <message>
        <source>Usek [V]</source>
        <translation>Usek [V]</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Otvoriť návrh</source>
        <translation>Open design</translation>
    </message>
    <message>
        <source>Uložiť návrh</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>Exportovať do PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Návrh „%1“ sa zmenil. Uložiť zmeny?</source>
        <translation>The design &quot;%1&quot; has changed. Save the changes?</translation>
    </message>
    <message>
        <source>MAVEK</source>
        <translation>MAVEK</translation>
    </message>
    <message>
        <source>Úp&amp;ravy</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Zobraziť</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Pomocník</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Návod na použitie</source>
        <translation>User&apos;s &amp;guide</translation>
    </message>
    <message>
        <source>&amp;O programe MAVEK</source>
        <translation>&amp;About MAVEK</translation>
    </message>
    <message>
        <source>&amp;Súbor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Otvoriť…</source>
        <translation>&amp;Open…</translation>
    </message>
    <message>
        <source>&amp;Naposledy otvorené</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>&amp;Uložiť</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Uložiť &amp;ako…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>&amp;Exportovať do PDF…</source>
        <translation>&amp;Export to PDF…</translation>
    </message>
    <message>
        <source>&amp;Tlačiť…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Koniec</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Automaticky (podľa systému)</source>
        <translation>&amp;Automatic (as the system)</translation>
    </message>
    <message>
        <source>Návod sa nenašiel: %1</source>
        <translation>The guide was not found: %1</translation>
    </message>
    <message>
        <source>Chyby hláste tomu, od koho ste túto kópiu programu MAVEK dostali.</source>
        <translation>Report problems to whoever gave you this copy of MAVEK.</translation>
    </message>
    <message>
        <source>Chyby hláste na adresu %1.</source>
        <translation>Report problems to %1.</translation>
    </message>
    <message>
        <source>O programe MAVEK</source>
        <translation>About MAVEK</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;MAVEK %1&lt;/b&gt;&lt;br&gt;Návrh malého jednofázového sieťového transformátora.&lt;/p&gt;&lt;p&gt;Licencia MIT. Copyright prispievatelia MAVEK.&lt;/p&gt;&lt;p&gt;Používa Qt %2 (LGPL 3) a štandardnú knižnicu C++ kompilátora GCC (GPL 3 s výnimkou pre knižnicu).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;MAVEK %1&lt;/b&gt;&lt;br&gt;Design of a small single-phase mains transformer.&lt;/p&gt;&lt;p&gt;MIT licence. Copyright the MAVEK contributors.&lt;/p&gt;&lt;p&gt;Uses Qt %2 (LGPL 3) and the C++ standard library of the GCC compiler (GPL 3 with the runtime library exception).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Návrhy MAVEK (*.mavek)</source>
        <translation>MAVEK designs (*.mavek)</translation>
    </message>
    <message>
        <source>No&amp;vý</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Súbor „%1“ je len na čítanie. Uložiť návrh do iného súboru?</source>
        <translation>The file &quot;%1&quot; is read-only. Save the design to another file?</translation>
    </message>
    <message>
        <source>Súbor „%1“ už existuje. Nahradiť ho?</source>
        <translation>The file &quot;%1&quot; already exists. Replace it?</translation>
    </message>
</context>
<context>
    <name>OptimiserWindow</name>
    <message>
        <source>najľahší</source>
        <translation>lightest</translation>
    </message>
    <message>
        <source>najúčinnejší</source>
        <translation>most efficient</translation>
    </message>
    <message>
        <source>najchladnejší</source>
        <translation>coolest</translation>
    </message>
    <message>
        <source>najlacnejší</source>
        <translation>cheapest</translation>
    </message>
    <message>
        <source>Optimalizácia návrhu</source>
        <translation>Design optimiser</translation>
    </message>
    <message>
        <source>Front hmotnosť – straty</source>
        <translation>Mass–loss front</translation>
    </message>
    <message>
        <source>Hmotnosť m (kg)</source>
        <translation>Mass m (kg)</translation>
    </message>
    <message>
        <source>Straty P (W)</source>
        <translation>Losses P (W)</translation>
    </message>
    <message>
        <source>Body frontu: šípky vyberajú, Enter použije vybraný návrh.</source>
        <translation>Points of the front: the arrow keys select, Enter uses the selected design.</translation>
    </message>
    <message>
        <source>Obmedzenia a ceny</source>
        <translation>Limits and prices</translation>
    </message>
    <message>
        <source>Najväčšia &amp;indukcia Bfe:</source>
        <translation>Maximum flux &amp;density Bfe:</translation>
    </message>
    <message>
        <source>Najväčšia prúdová &amp;hustota J:</source>
        <translation>Maximum &amp;current density J:</translation>
    </message>
    <message>
        <source>Najväčšie &amp;oteplenie ΔT:</source>
        <translation>Maximum &amp;rise ΔT:</translation>
    </message>
    <message>
        <source>Najväčšia hmotnosť &amp;m:</source>
        <translation>Maximum &amp;mass m:</translation>
    </message>
    <message>
        <source>Cena &amp;plechu za kg:</source>
        <translation>&amp;Steel price per kg:</translation>
    </message>
    <message>
        <source>Cena m&amp;edi za kg:</source>
        <translation>Co&amp;pper price per kg:</translation>
    </message>
    <message>
        <source>predvolené pravidlo</source>
        <translation>default rule</translation>
    </message>
    <message>
        <source>Predvolené pravidlo: dvojnásobok hmotnosti najľahšieho návrhu, ktorý spĺňa ostatné obmedzenia.</source>
        <translation>The default rule: twice the mass of the lightest design that meets the other limits.</translation>
    </message>
    <message>
        <source>Výber</source>
        <translation>Pick</translation>
    </message>
    <message>
        <source>Lamela × zväzok</source>
        <translation>Lamination × stack</translation>
    </message>
    <message>
        <source>B (T)</source>
        <translation>B (T)</translation>
    </message>
    <message>
        <source>h (A/mm²)</source>
        <translation>h (A/mm²)</translation>
    </message>
    <message>
        <source>m (kg)</source>
        <translation>m (kg)</translation>
    </message>
    <message>
        <source>P (W)</source>
        <translation>P (W)</translation>
    </message>
    <message>
        <source>η (%)</source>
        <translation>η (%)</translation>
    </message>
    <message>
        <source>ΔT (K)</source>
        <translation>ΔT (K)</translation>
    </message>
    <message>
        <source>Cena</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Najlepšie návrhy</source>
        <translation>Best designs</translation>
    </message>
    <message>
        <source>Použiť návrh</source>
        <translation>Use design</translation>
    </message>
    <message>
        <source>Nastaví návrh na bod vybraný v grafe (Ctrl+Z ho vráti).</source>
        <translation>Sets the design to the point selected in the chart (Ctrl+Z puts it back).</translation>
    </message>
    <message>
        <source>Stav hľadania</source>
        <translation>Search status</translation>
    </message>
    <message>
        <source>Upozornenie</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Hľadá sa…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>%1 × %2 mm</source>
        <translation>%1 × %2 mm</translation>
    </message>
    <message>
        <source>%1 bodov mriežky, %2 vyhodnotených, %3 ms</source>
        <translation>%1 grid points, %2 evaluated, %3 ms</translation>
    </message>
    <message>
        <source>Žiadny návrh nespĺňa obmedzenia. %1</source>
        <translation>No design meets the limits. %1</translation>
    </message>
    <message>
        <source>a = %1 mm</source>
        <translation>a = %1 mm</translation>
    </message>
    <message>
        <source>Tento návrh: %1 × %2 mm
m = %3 kg, P = %4 W
η = %5 %, ΔT = %6 K
cena %7
%8</source>
        <translation>This design: %1 × %2 mm
m = %3 kg, P = %4 W
η = %5 %, ΔT = %6 K
cost %7
%8</translation>
    </message>
    <message>
        <source>spĺňa obmedzenia</source>
        <translation>meets the limits</translation>
    </message>
    <message>
        <source>nespĺňa obmedzenia</source>
        <translation>breaks a limit</translation>
    </message>
    <message>
        <source>tento návrh</source>
        <translation>this design</translation>
    </message>
    <message>
        <source>Pk = %1 W z vinutia je nad hranicou zo Sn a Uk; použitá je hranica %2 W.</source>
        <translation>Pk = %1 W of the winding is above the bound from Sn and Uk; the bound of %2 W is used.</translation>
    </message>
    <message>
        <source>Použiť &amp;návrh</source>
        <translation>&amp;Use design</translation>
    </message>
    <message>
        <source>N%1</source>
        <translation>N%1</translation>
    </message>
    <message>
        <source>d%1 (mm)</source>
        <translation>d%1 (mm)</translation>
    </message>
    <message>
        <source>Najväčší úbytok napätia u&amp;R:</source>
        <translation>Maximum re&amp;gulation uR:</translation>
    </message>
    <message>
        <source>bez obmedzenia</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source>uR = PCu / S, odporový úbytok napätia vinutí, ako ho ukazuje výrobný list; najnižšia hodnota je bez obmedzenia.</source>
        <translation>uR = PCu / S, the resistive voltage drop of the windings as the build sheet shows it; the lowest value is no limit.</translation>
    </message>
    <message>
        <source>Jadrá</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>&amp;všetky jadrá</source>
        <translation>&amp;All cores</translation>
    </message>
    <message>
        <source>&amp;toto jadro</source>
        <translation>&amp;This core</translation>
    </message>
    <message>
        <source>Čo unesie toto jadro</source>
        <translation>What this core carries</translation>
    </message>
    <message>
        <source>hodnota</source>
        <translation>value</translation>
    </message>
    <message>
        <source>obmedzenie</source>
        <translation>limit</translation>
    </message>
    <message>
        <source>Plnenie okna</source>
        <translation>Window fill</translation>
    </message>
    <message>
        <source>Indukcia Bfe</source>
        <translation>Flux density Bfe</translation>
    </message>
    <message>
        <source>Prúdová hustota J</source>
        <translation>Current density J</translation>
    </message>
    <message>
        <source>Oteplenie ΔT</source>
        <translation>Rise ΔT</translation>
    </message>
    <message>
        <source>Úbytok napätia uR</source>
        <translation>Regulation uR</translation>
    </message>
    <message>
        <source>Účinnosť η</source>
        <translation>Efficiency η</translation>
    </message>
    <message>
        <source>Hmotnosť m</source>
        <translation>Mass m</translation>
    </message>
    <message>
        <source>Použiť návrh s najväčším vý&amp;konom</source>
        <translation>Use the design of the &amp;largest power</translation>
    </message>
    <message>
        <source>Použiť návrh s najväčším výkonom</source>
        <translation>Use the design of the largest power</translation>
    </message>
    <message>
        <source>Nastaví Sn, B, h, Pk a L na návrh s najväčším výkonom; jadro zostane, ako je (Ctrl+Z ho vráti).</source>
        <translation>Sets Sn, B, h, Pk and L to the design of the largest power; the core stays as it is (Ctrl+Z puts it back).</translation>
    </message>
    <message>
        <source>%1
B = %2 T, h = %3 A/mm²
m = %4 kg, P = %5 W
η = %6 %, ΔT = %7 K
cena %8</source>
        <translation>%1
B = %2 T, h = %3 A/mm²
m = %4 kg, P = %5 W
η = %6 %, ΔT = %7 K
cost %8</translation>
    </message>
    <message>
        <source>vlastné jadro</source>
        <translation>custom core</translation>
    </message>
    <message>
        <source>vlastné jadro a = %1, b = %2, c = %3, hw = %4 mm</source>
        <translation>custom core a = %1, b = %2, c = %3, hw = %4 mm</translation>
    </message>
    <message>
        <source>Primár je ponechaný, preto sa hľadá len na tomto jadre: %1.</source>
        <translation>The primary is kept, so only this core is searched: %1.</translation>
    </message>
    <message>
        <source>Toto jadro: %1.</source>
        <translation>This core: %1.</translation>
    </message>
    <message>
        <source>Automatické jadro sa riadi Sn, a tak sa nedá ohodnotiť; hľadá sa na všetkých jadrách. Na výrobnom liste zvoľte lamelu s vlastným zväzkom alebo vlastné rozmery.</source>
        <translation>The automatic core follows Sn, so it cannot be rated; all cores are searched. On the build sheet, choose a lamination with its own stack, or custom dimensions.</translation>
    </message>
    <message>
        <source>Zväzok, ktorý dáva Sfe, sa riadi Sn, a tak sa jadro nedá ohodnotiť; hľadá sa na všetkých jadrách. Na výrobnom liste zvoľte vlastný zväzok b.</source>
        <translation>The stack that gives Sfe follows Sn, so the core cannot be rated; all cores are searched. On the build sheet, choose an own stack b.</translation>
    </message>
    <message>
        <source>Na jednom jadre platí hmotnosť, len keď je nastavená.</source>
        <translation>On one core the mass counts only when it is set.</translation>
    </message>
    <message>
        <source>%1 bodov mriežky, %2 vyhodnotených, %3 pri hodnotení jadra, %4 ms</source>
        <translation>%1 grid points, %2 evaluated, %3 in rating the core, %4 ms</translation>
    </message>
    <message>
        <source>Jadro sa hodnotí…</source>
        <translation>Rating the core…</translation>
    </message>
    <message>
        <source>Najďalej za obmedzením je %1.</source>
        <translation>Farthest beyond its limit: %1.</translation>
    </message>
    <message>
        <source>N%1 = %2, d%1 = %3 mm</source>
        <translation>N%1 = %2, d%1 = %3 mm</translation>
    </message>
    <message>
        <source>Najbližšie k obmedzeniu je %1.</source>
        <translation>Nearest its limit: %1.</translation>
    </message>
    <message>
        <source>Neunesie v rámci obmedzení ani %1 VA.</source>
        <translation>Not even %1 VA within the limits.</translation>
    </message>
    <message>
        <source>Najväčší výkon Sn = %1 VA</source>
        <translation>Largest power Sn = %1 VA</translation>
    </message>
    <message>
        <source>Najúčinnejší návrh pri ňom:
B = %1 T, h = %2 A/mm²</source>
        <translation>The most efficient design there:
B = %1 T, h = %2 A/mm²</translation>
    </message>
    <message>
        <source>Pri %1 VA ešte nerozhoduje žiadne obmedzenie.</source>
        <translation>At %1 VA no limit binds yet.</translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>starý obsah sa nedá odložiť: %1</source>
        <translation>the old content cannot be set aside: %1</translation>
    </message>
    <message>
        <source>%1; starý obsah zostal v „%2“</source>
        <translation>%1; the old content is kept in &quot;%2&quot;</translation>
    </message>
    <message>
        <source>nový obsah je zapísaný, ale kópiu starého „%1“ sa nepodarilo odstrániť: %2</source>
        <translation>the new content is written, but the copy of the old one, &quot;%1&quot;, could not be removed: %2</translation>
    </message>
    <message>
        <source>bol pri spustení programu zatvorený</source>
        <translation>it was closed when the program started</translation>
    </message>
    <message>
        <source>štandardný výstup je vstupný súbor „%1“</source>
        <translation>standard output is the input file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>je to vstupný súbor</source>
        <translation>it is the input file</translation>
    </message>
    <message>
        <source>je to priečinok</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>súbor je len na čítanie</source>
        <translation>the file is read-only</translation>
    </message>
</context>
<context>
    <name>PlanSymbols</name>
    <message>
        <source>závity vinutia spolu</source>
        <translation>turns of the whole winding</translation>
    </message>
    <message>
        <source>pomer závitov, napätí naprázdno U1/U20</source>
        <translation>turns ratio, the no-load voltage ratio U1/U20</translation>
    </message>
    <message>
        <source>dĺžka drôtu cievky bez vývodov</source>
        <translation>wire length of a coil without leads</translation>
    </message>
    <message>
        <source>závity</source>
        <translation>turns</translation>
    </message>
    <message>
        <source>x zaokrúhlené nahor</source>
        <translation>x rounded up</translation>
    </message>
    <message>
        <source>tvary plechov jadra</source>
        <translation>shapes of the core&apos;s laminations</translation>
    </message>
    <message>
        <source>činiteľ plnenia železa: podiel ocele vo zväzku</source>
        <translation>stacking factor: the share of steel in the stack</translation>
    </message>
</context>
<context>
    <name>PlanWords</name>
    <message>
        <source>Plán navíjania</source>
        <translation>Winding plan</translation>
    </message>
    <message>
        <source>Jadro</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>plech</source>
        <translation>lamination</translation>
    </message>
    <message>
        <source>šírka stĺpika</source>
        <translation>leg width</translation>
    </message>
    <message>
        <source>výška zväzku</source>
        <translation>stack height</translation>
    </message>
    <message>
        <source>plechov 0,5 mm, ⌈b·kFe / 0,5⌉</source>
        <translation>laminations 0,5 mm, ⌈b·kFe / 0,5⌉</translation>
    </message>
    <message>
        <source>kostra</source>
        <translation>bobbin</translation>
    </message>
    <message>
        <source>jednokomorová</source>
        <translation>one chamber</translation>
    </message>
    <message>
        <source>dvojkomorová</source>
        <translation>two chambers</translation>
    </message>
    <message>
        <source>1. primárne vinutie</source>
        <translation>1. Primary winding</translation>
    </message>
    <message>
        <source>2. sekundárne vinutie</source>
        <translation>2. Secondary winding</translation>
    </message>
    <message>
        <source>komora kostry</source>
        <translation>bobbin chamber</translation>
    </message>
    <message>
        <source>drôt, menovitý priemer</source>
        <translation>wire, nominal diameter</translation>
    </message>
    <message>
        <source>stupeň izolácie</source>
        <translation>enamel grade</translation>
    </message>
    <message>
        <source>priemer s izoláciou</source>
        <translation>overall diameter</translation>
    </message>
    <message>
        <source>paralelné vodiče</source>
        <translation>parallel strands</translation>
    </message>
    <message>
        <source>závity spolu</source>
        <translation>turns in all</translation>
    </message>
    <message>
        <source>stĺpik %1: závity</source>
        <translation>leg %1: turns</translation>
    </message>
    <message>
        <source>stĺpik %1: vrstvy</source>
        <translation>leg %1: layers</translation>
    </message>
    <message>
        <source>stĺpik %1: drôt 1,05·ℓ + 0,3 m</source>
        <translation>leg %1: wire 1,05·ℓ + 0,3 m</translation>
    </message>
    <message>
        <source>vrstvy</source>
        <translation>layers</translation>
    </message>
    <message>
        <source>drôt 1,05·ℓ + 0,3 m</source>
        <translation>wire 1,05·ℓ + 0,3 m</translation>
    </message>
    <message>
        <source>posledná</source>
        <translation>the last</translation>
    </message>
    <message>
        <source>Obe cievky sa zapoja do série súhlasne.</source>
        <translation>The two coils are connected in series aiding.</translation>
    </message>
    <message>
        <source>izolácia medzi vrstvami</source>
        <translation>insulation between layers</translation>
    </message>
    <message>
        <source>izolácia k sekundáru</source>
        <translation>insulation to the secondary</translation>
    </message>
    <message>
        <source>žiadna: sekundár má svoju komoru</source>
        <translation>none: the secondary has its own chamber</translation>
    </message>
    <message>
        <source>izolácia navrch</source>
        <translation>outer wrap</translation>
    </message>
    <message>
        <source>izolácia navrch cez obe komory</source>
        <translation>outer wrap over both chambers</translation>
    </message>
    <message>
        <source>Zmerať po navinutí</source>
        <translation>To measure after winding</translation>
    </message>
    <message>
        <source>odpor primáru pri 20 °C</source>
        <translation>primary resistance at 20 °C</translation>
    </message>
    <message>
        <source>odpor sekundáru pri 20 °C</source>
        <translation>secondary resistance at 20 °C</translation>
    </message>
    <message>
        <source>pomer závitov (napätí naprázdno)</source>
        <translation>turns ratio (no-load voltage ratio)</translation>
    </message>
    <message>
        <source>%1. vinutie</source>
        <translation>%1. winding</translation>
    </message>
    <message>
        <source>názov</source>
        <translation>name</translation>
    </message>
    <message>
        <source>stredná odbočka po</source>
        <translation>centre tap after</translation>
    </message>
    <message>
        <source>Stredná odbočka je spoj cievok oboch stĺpikov.</source>
        <translation>The centre tap is the joint of the two legs&apos; coils.</translation>
    </message>
    <message>
        <source>izolácia k ďalšiemu vinutiu</source>
        <translation>insulation to the next winding</translation>
    </message>
    <message>
        <source>odpor vinutia %1 pri 20 °C</source>
        <translation>resistance of winding %1 at 20 °C</translation>
    </message>
    <message>
        <source>ponechané z pôvodného transformátora, nenavíja sa</source>
        <translation>kept from the original transformer, not wound again</translation>
    </message>
    <message>
        <source>miesto, ktoré necháva v okne</source>
        <translation>room it leaves in the window</translation>
    </message>
    <message>
        <source>skúška: závity na volt</source>
        <translation>test: turns per volt</translation>
    </message>
</context>
<context>
    <name>ReadoutDescriptions</name>
    <message>
        <source>napätie primárneho vinutia U1, na ktoré sa transformátor pripája</source>
        <translation>primary voltage U1, the voltage the transformer is connected to</translation>
    </message>
    <message>
        <source>napätie sekundárneho vinutia U2 naprázdno, bez záťaže</source>
        <translation>secondary voltage U2 at no load</translation>
    </message>
    <message>
        <source>menovitý (zdanlivý) výkon transformátora</source>
        <translation>rated (apparent) power of the transformer</translation>
    </message>
    <message>
        <source>magnetická indukcia v jadre, pre ktorú sa počítajú závity na volt</source>
        <translation>flux density in the core that the turns per volt are computed for</translation>
    </message>
    <message>
        <source>intenzita magnetického poľa v jadre; vstupuje len do Im</source>
        <translation>magnetic field strength in the core; it enters Im only</translation>
    </message>
    <message>
        <source>frekvencia napájacieho napätia</source>
        <translation>frequency of the supply voltage</translation>
    </message>
    <message>
        <source>stredná dĺžka magnetického obvodu v cm; vstupuje len do Im</source>
        <translation>mean magnetic path length in cm; it enters Im only</translation>
    </message>
    <message>
        <source>prúdová hustota vo vodičoch, z ktorej sa počítajú prierezy S1 a S2</source>
        <translation>current density in the wires, from which the cross-sections S1 and S2 are computed</translation>
    </message>
    <message>
        <source>záťaž v percentách menovitého výkonu Sn; 100 % je menovitá záťaž</source>
        <translation>load in percent of the rated power Sn; 100 % is the rated load</translation>
    </message>
    <message>
        <source>účinník záťaže: induktívnej (ind.) alebo kapacitnej (kap.)</source>
        <translation>power factor of the load: inductive (ind.) or capacitive (cap.)</translation>
    </message>
    <message>
        <source>straty nakrátko: straty vo vinutiach pri menovitom prúde, ako ich ukáže skúška nakrátko</source>
        <translation>short-circuit losses: the losses in the windings at rated current, as the short-circuit test gives them</translation>
    </message>
    <message>
        <source>napätie nakrátko v % menovitého napätia: pri ňom vedie transformátor so skratovaným sekundárom menovitý prúd</source>
        <translation>short-circuit voltage in % of the rated voltage: at it the transformer, with its secondary shorted, carries its rated current</translation>
    </message>
    <message>
        <source>prevod napätia, U1 / U2</source>
        <translation>voltage ratio, U1 / U2</translation>
    </message>
    <message>
        <source>prierez jadra</source>
        <translation>core cross-section</translation>
    </message>
    <message>
        <source>počet závitov na volt</source>
        <translation>turns per volt</translation>
    </message>
    <message>
        <source>počet závitov primárneho vinutia</source>
        <translation>primary turns</translation>
    </message>
    <message>
        <source>počet závitov sekundárneho vinutia</source>
        <translation>secondary turns</translation>
    </message>
    <message>
        <source>magnetizačný prúd podľa vzorca programu (s dĺžkou L v centimetroch), nie prúd naprázdno</source>
        <translation>the magnetising current by the program&apos;s formula (with L in centimetres), not the no-load current</translation>
    </message>
    <message>
        <source>prúd primárneho vinutia pri menovitom výkone</source>
        <translation>primary current at rated power</translation>
    </message>
    <message>
        <source>prúd sekundárneho vinutia pri menovitom výkone</source>
        <translation>secondary current at rated power</translation>
    </message>
    <message>
        <source>prierez vodiča primárneho vinutia pri prúdovej hustote h</source>
        <translation>primary wire cross-section at the current density h</translation>
    </message>
    <message>
        <source>prierez vodiča sekundárneho vinutia pri prúdovej hustote h</source>
        <translation>secondary wire cross-section at the current density h</translation>
    </message>
    <message>
        <source>priemer vodiča primárneho vinutia, bez izolácie</source>
        <translation>primary wire diameter, without insulation</translation>
    </message>
    <message>
        <source>priemer vodiča sekundárneho vinutia, bez izolácie</source>
        <translation>secondary wire diameter, without insulation</translation>
    </message>
    <message>
        <source>napätie sekundárneho vinutia pri zaťažení Pz s účinníkom cos(fi)</source>
        <translation>secondary voltage under the load Pz at the power factor cos(fi)</translation>
    </message>
</context>
<context>
    <name>ReadoutWords</name>
    <message>
        <source>Napätie prim. vinutia U = </source>
        <translation>Primary voltage U = </translation>
    </message>
    <message>
        <source>Napätie sek.  vinutia U = </source>
        <translation>Secondary voltage U = </translation>
    </message>
    <message>
        <source>Výkon transformátora Sn = </source>
        <translation>Rated power Sn = </translation>
    </message>
    <message>
        <source>Indukcia magnet. poľa B = </source>
        <translation>Flux density B = </translation>
    </message>
    <message>
        <source>Intenzita mag. poľa   H = </source>
        <translation>Field strength H = </translation>
    </message>
    <message>
        <source>Pracovná frekvencia   f = </source>
        <translation>Frequency f = </translation>
    </message>
    <message>
        <source>Stredná dĺžka mag. obvodu L = </source>
        <translation>Mean magnetic path L = </translation>
    </message>
    <message>
        <source>Prúdová hustota h = </source>
        <translation>Current density h = </translation>
    </message>
    <message>
        <source>Zaťažovací výkon Pz = </source>
        <translation>Load Pz = </translation>
    </message>
    <message>
        <source>Účinník záťaže cos(fi) = </source>
        <translation>Load power factor cos(fi) = </translation>
    </message>
    <message>
        <source>Nap. nakrátko Uk = </source>
        <translation>SC voltage Uk = </translation>
    </message>
    <message>
        <source>Straty nakrátko Pk = </source>
        <translation>SC losses Pk = </translation>
    </message>
    <message>
        <source> z</source>
        <translation> t</translation>
    </message>
    <message>
        <source> z/V</source>
        <translation> t/V</translation>
    </message>
    <message>
        <source> ind.</source>
        <translation> ind.</translation>
    </message>
    <message>
        <source> kap.</source>
        <translation> cap.</translation>
    </message>
    <message>
        <source>Transformátor plášťový</source>
        <translation>Shell-type transformer</translation>
    </message>
    <message>
        <source>Transformátor jadrový</source>
        <translation>Core-type transformer</translation>
    </message>
</context>
<context>
    <name>SheetWords</name>
    <message>
        <source>Podklady na navinutie</source>
        <translation>Build sheet</translation>
    </message>
    <message>
        <source>Vodiče: lakovaný medený drôt</source>
        <translation>Wire: enamelled copper</translation>
    </message>
    <message>
        <source>Jadro: plechy a zväzok</source>
        <translation>Core: laminations and stack</translation>
    </message>
    <message>
        <source>Vinutie na kostre cievky</source>
        <translation>Winding on the bobbin</translation>
    </message>
    <message>
        <source>Odpory, straty a oteplenie</source>
        <translation>Resistances, losses and heating</translation>
    </message>
    <message>
        <source>z</source>
        <translation>t</translation>
    </message>
    <message>
        <source>jadro</source>
        <translation>core</translation>
    </message>
    <message>
        <source>plnenie</source>
        <translation>fill</translation>
    </message>
    <message>
        <source>vlastné</source>
        <translation>own</translation>
    </message>
    <message>
        <source>Vinutie sa do okna nezmestí (viac ako 90 % šírky okna).</source>
        <translation>The winding does not fit the window (more than 90 % of its width).</translation>
    </message>
    <message>
        <source>Závit je širší ako výška okna: vinutie sa nedá navinúť.</source>
        <translation>A turn is wider than the window is high: the winding cannot be wound.</translation>
    </message>
    <message>
        <source>Bfe je nad 1,6 T: plech sa presycuje.</source>
        <translation>Bfe is above 1,6 T: the steel saturates.</translation>
    </message>
    <message>
        <source>Prúdová hustota je nad 4,5 A/mm2: vinutie sa prehrieva.</source>
        <translation>The current density is above 4,5 A/mm2: the winding overheats.</translation>
    </message>
    <message>
        <source>Oteplenie je nad 60 K (izolácia triedy A, 105 °C).</source>
        <translation>The temperature rise is above 60 K (class A insulation, 105 °C).</translation>
    </message>
    <message>
        <source>Frekvencia je nad 60 Hz: straty v železe sú len odhad.</source>
        <translation>The frequency is above 60 Hz: the iron losses are only an estimate.</translation>
    </message>
    <message>
        <source>Drôt nad 5 mm: vinie sa viac paralelných vodičov.</source>
        <translation>Wire above 5 mm: several strands are wound in parallel.</translation>
    </message>
    <message>
        <source>menovitý priemer drôtu primárneho vinutia: holá meď, jeden vodič</source>
        <translation>nominal diameter of the primary wire: bare copper, one strand</translation>
    </message>
    <message>
        <source>menovitý priemer drôtu sekundárneho vinutia: holá meď, jeden vodič</source>
        <translation>nominal diameter of the secondary wire: bare copper, one strand</translation>
    </message>
    <message>
        <source>najväčší vonkajší priemer drôtu primárneho vinutia s izoláciou (lakom); s ním sa kladú závity</source>
        <translation>maximum overall diameter of the primary wire with its insulation (enamel); the turns are laid with it</translation>
    </message>
    <message>
        <source>najväčší vonkajší priemer drôtu sekundárneho vinutia s izoláciou (lakom); s ním sa kladú závity</source>
        <translation>maximum overall diameter of the secondary wire with its insulation (enamel); the turns are laid with it</translation>
    </message>
    <message>
        <source>prúdová hustota v drôte primárneho vinutia pri menovitom prúde</source>
        <translation>current density in the primary wire at rated current</translation>
    </message>
    <message>
        <source>prúdová hustota v drôte sekundárneho vinutia pri menovitom prúde</source>
        <translation>current density in the secondary wire at rated current</translation>
    </message>
    <message>
        <source>plechy jadra: EI pre plášťové, UI pre jadrové vyhotovenie, s celkovou šírkou plechu 3a v mm</source>
        <translation>the core&apos;s laminations: EI for the shell type, UI for the core type, with the lamination&apos;s whole width 3a in mm</translation>
    </message>
    <message>
        <source>šírka stĺpika, na ktorom je cievka (pri plášťovom vyhotovení stredného)</source>
        <translation>width of the leg that carries the coil (the centre tongue in the shell type)</translation>
    </message>
    <message>
        <source>výška zväzku plechov</source>
        <translation>height of the stack of laminations</translation>
    </message>
    <message>
        <source>šírka okna jadra, do ktorého sa vkladá cievka</source>
        <translation>width of the core&apos;s window that the coil goes into</translation>
    </message>
    <message>
        <source>výška okna jadra; na nej ležia závity jednej vrstvy vedľa seba</source>
        <translation>height of the core&apos;s window; the turns of one layer lie side by side along it</translation>
    </message>
    <message>
        <source>magnetická indukcia v železe zvoleného jadra (prierez a × b bez izolácie medzi plechmi)</source>
        <translation>flux density in the iron of the chosen core (section a × b without the insulation between the laminations)</translation>
    </message>
    <message>
        <source>stredná dĺžka magnetického obvodu zvoleného jadra</source>
        <translation>mean magnetic path length of the chosen core</translation>
    </message>
    <message>
        <source>závity primárneho vinutia v jednej vrstve</source>
        <translation>primary turns in one layer</translation>
    </message>
    <message>
        <source>závity sekundárneho vinutia v jednej vrstve</source>
        <translation>secondary turns in one layer</translation>
    </message>
    <message>
        <source>počet vrstiev primárneho vinutia (pri jadrovom vyhotovení na jednom stĺpiku)</source>
        <translation>number of layers of the primary (in the core type on one leg)</translation>
    </message>
    <message>
        <source>počet vrstiev sekundárneho vinutia (pri jadrovom vyhotovení na jednom stĺpiku)</source>
        <translation>number of layers of the secondary (in the core type on one leg)</translation>
    </message>
    <message>
        <source>hrúbka celej cievky na stĺpiku: stena kostry, vinutia a izolácia</source>
        <translation>build of the whole coil on the leg: bobbin wall, windings and insulation</translation>
    </message>
    <message>
        <source>diel šírky okna, ktorý zaberá vinutie (pri jadrovom vyhotovení cievky oboch stĺpikov); zmestí sa do 90 %</source>
        <translation>share of the window&apos;s width the coil takes (in the core type the coils of both legs); it fits up to 90 %</translation>
    </message>
    <message>
        <source>stredná dĺžka jedného závitu primárneho vinutia</source>
        <translation>mean length of one turn of the primary</translation>
    </message>
    <message>
        <source>stredná dĺžka jedného závitu sekundárneho vinutia</source>
        <translation>mean length of one turn of the secondary</translation>
    </message>
    <message>
        <source>dĺžka drôtu celého primárneho vinutia, bez prídavku na vývody</source>
        <translation>wire length of the whole primary, with no allowance for the leads</translation>
    </message>
    <message>
        <source>dĺžka drôtu celého sekundárneho vinutia, bez prídavku na vývody</source>
        <translation>wire length of the whole secondary, with no allowance for the leads</translation>
    </message>
    <message>
        <source>odpor primárneho vinutia pri 20 °C; ten ukáže ohmmeter po navinutí</source>
        <translation>resistance of the primary at 20 °C; an ohmmeter shows it after winding</translation>
    </message>
    <message>
        <source>odpor sekundárneho vinutia pri 20 °C; ten ukáže ohmmeter po navinutí</source>
        <translation>resistance of the secondary at 20 °C; an ohmmeter shows it after winding</translation>
    </message>
    <message>
        <source>odpor primárneho vinutia pri prevádzkovej teplote 75 °C</source>
        <translation>resistance of the primary at the working temperature of 75 °C</translation>
    </message>
    <message>
        <source>odpor sekundárneho vinutia pri prevádzkovej teplote 75 °C</source>
        <translation>resistance of the secondary at the working temperature of 75 °C</translation>
    </message>
    <message>
        <source>hmotnosť medi oboch vinutí</source>
        <translation>copper mass of both windings</translation>
    </message>
    <message>
        <source>hmotnosť plechov jadra</source>
        <translation>mass of the core&apos;s laminations</translation>
    </message>
    <message>
        <source>straty vo vinutiach (v medi) pri menovitom prúde a 75 °C</source>
        <translation>losses in the windings (the copper) at rated current and 75 °C</translation>
    </message>
    <message>
        <source>straty v železe jadra pri indukcii Bfe a frekvencii f pre zvolený plech</source>
        <translation>iron losses of the core at the flux density Bfe and the frequency f for the chosen steel</translation>
    </message>
    <message>
        <source>účinnosť pri menovitom zaťažení</source>
        <translation>efficiency at rated load</translation>
    </message>
    <message>
        <source>stredné oteplenie nad teplotu okolitého vzduchu pri menovitom zaťažení</source>
        <translation>average temperature rise above the surrounding air at rated load</translation>
    </message>
    <message>
        <source>činná zložka napätia nakrátko z odporu vinutí, PCu / Sn</source>
        <translation>resistive part of the short-circuit voltage from the windings&apos; resistance, PCu / Sn</translation>
    </message>
    <message>
        <source>menovitý priemer drôtu vinutia %1: holá meď, jeden vodič</source>
        <translation>nominal diameter of the wire of winding %1: bare copper, one strand</translation>
    </message>
    <message>
        <source>najväčší vonkajší priemer drôtu vinutia %1 s izoláciou (lakom); s ním sa kladú závity</source>
        <translation>maximum overall diameter of the wire of winding %1 with its insulation (enamel); the turns are laid with it</translation>
    </message>
    <message>
        <source>prúdová hustota v drôte vinutia %1 pri menovitom prúde</source>
        <translation>current density in the wire of winding %1 at rated current</translation>
    </message>
    <message>
        <source>závity vinutia %1 v jednej vrstve</source>
        <translation>turns of winding %1 in one layer</translation>
    </message>
    <message>
        <source>počet vrstiev vinutia %1 (pri jadrovom vyhotovení na jednom stĺpiku)</source>
        <translation>number of layers of winding %1 (in the core type on one leg)</translation>
    </message>
    <message>
        <source>stredná dĺžka jedného závitu vinutia %1</source>
        <translation>mean length of one turn of winding %1</translation>
    </message>
    <message>
        <source>dĺžka drôtu celého vinutia %1, bez prídavku na vývody</source>
        <translation>wire length of the whole winding %1, with no allowance for the leads</translation>
    </message>
    <message>
        <source>odpor vinutia %1 pri 20 °C; ten ukáže ohmmeter po navinutí</source>
        <translation>resistance of winding %1 at 20 °C; an ohmmeter shows it after winding</translation>
    </message>
    <message>
        <source>odpor vinutia %1 pri prevádzkovej teplote 75 °C</source>
        <translation>resistance of winding %1 at the working temperature of 75 °C</translation>
    </message>
    <message>
        <source>napätie vinutia %1 naprázdno, pri odbočke celého vinutia</source>
        <translation>no-load voltage of winding %1, of the whole winding when it has a tap</translation>
    </message>
    <message>
        <source>menovitý prúd vinutia %1, na ktorý je zvolený drôt</source>
        <translation>rated current of winding %1, which its wire is chosen for</translation>
    </message>
    <message>
        <source>závity vinutia %1 spolu, z napätia a závitov na volt</source>
        <translation>all turns of winding %1, from its voltage and the turns per volt</translation>
    </message>
    <message>
        <source>celkový výkon: Sn vinutia 2 a Uj · Ij ďalších vinutí; naň je navinutý primár a z neho sú η a uR</source>
        <translation>whole rating: Sn of winding 2 and Uj · Ij of the further windings; the primary is wound for it, and η and uR are taken from it</translation>
    </message>
    <message>
        <source>závity vinutia %1 od začiatku po strednú odbočku, polovica vinutia</source>
        <translation>turns of winding %1 from its start to the centre tap, half the winding</translation>
    </message>
    <message>
        <source>závity vinutia %1 od začiatku po strednú odbočku; pri nepárnom počte sa polovice líšia o jeden závit</source>
        <translation>turns of winding %1 from its start to the centre tap; with an odd count the halves differ by one turn</translation>
    </message>
    <message>
        <source>hmotnosť medi všetkých vinutí</source>
        <translation>copper mass of all windings</translation>
    </message>
    <message>
        <source>činná zložka napätia nakrátko z odporu všetkých vinutí, PCu / S</source>
        <translation>resistive part of the short-circuit voltage from the resistance of all windings, PCu / S</translation>
    </message>
    <message>
        <source>vinutie %1: </source>
        <translation>winding %1: </translation>
    </message>
    <message>
        <source>namerané závity na volt: závity skúšobného vinutia nad ponechaným primárom delené napätím na nich pri U1</source>
        <translation>measured turns per volt: the test winding&apos;s turns over the kept primary divided by their voltage at U1</translation>
    </message>
    <message>
        <source>magnetická indukcia, ktorú ponechaný primár pri U1 dáva v tomto jadre, z nameraných závitov na volt</source>
        <translation>flux density the kept primary gives in this core at U1, from the measured turns per volt</translation>
    </message>
    <message>
        <source>Bfem je nad 1,6 T: ponechaný primár jadro presycuje.</source>
        <translation>Bfem is above 1,6 T: the kept primary saturates the core.</translation>
    </message>
    <message>
        <source>Uiz návrhu sa od nameraného Uizm líši o viac ako 1 %: „Prevziať do návrhu“ nastaví B podľa skúšobného vinutia.</source>
        <translation>The design&apos;s Uiz differs from the measured Uizm by more than 1 %: “Use in the design” sets B from the test winding.</translation>
    </message>
    <message>
        <source>R1 ponechaného primáru nie je zadaný: jeho straty v medi nie sú v PCu, η, uR ani ΔT.</source>
        <translation>R1 of the kept primary is not given: its copper loss is left out of PCu, η, uR and ΔT.</translation>
    </message>
    <message>
        <source>odpor ponechaného primárneho vinutia nameraný pri 20 °C</source>
        <translation>resistance of the kept primary winding measured at 20 °C</translation>
    </message>
    <message>
        <source>odpor ponechaného primárneho vinutia pri 75 °C, z nameraného R1</source>
        <translation>resistance of the kept primary winding at 75 °C, from the measured R1</translation>
    </message>
    <message>
        <source>hrúbka vinutí navíjaných nad ponechaný primár, s izoláciou pod nimi, medzi nimi a nad nimi</source>
        <translation>build of the windings wound over the kept primary, with the insulation under, between and over them</translation>
    </message>
    <message>
        <source>diel miesta nad ponechaným primárom, ktorý zaberajú navíjané vinutia; zmestia sa do 90 %</source>
        <translation>share of the room over the kept primary the windings to wind take; they fit up to 90 %</translation>
    </message>
    <message>
        <source>hmotnosť medi navíjaných vinutí, bez ponechaného primáru</source>
        <translation>copper mass of the windings to wind, without the kept primary</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Program MAVEK napísal: tím vývojárov MAVEK</source>
        <translation>MAVEK, written by the MAVEK developers</translation>
    </message>
    <message>
        <source>Napätie prim. vinutia</source>
        <translation>Primary voltage</translation>
    </message>
    <message>
        <source>Napätie sek. vinutia</source>
        <translation>Secondary voltage</translation>
    </message>
    <message>
        <source>Výkon transformátora</source>
        <translation>Rated power</translation>
    </message>
    <message>
        <source>Indukcia magnet. poľa</source>
        <translation>Flux density</translation>
    </message>
    <message>
        <source>Intenzita mag. poľa</source>
        <translation>Field strength</translation>
    </message>
    <message>
        <source>Pracovná frekvencia</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Stredná dĺžka mag. obvodu</source>
        <translation>Mean magnetic path length</translation>
    </message>
    <message>
        <source>Prúdová hustota</source>
        <translation>Current density</translation>
    </message>
    <message>
        <source>Zaťažovací výkon</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Účinník záťaže</source>
        <translation>Load power factor</translation>
    </message>
    <message>
        <source>Straty nakrátko</source>
        <translation>Short-circuit losses</translation>
    </message>
    <message>
        <source>Nap. nakrátko</source>
        <translation>Short-circuit voltage</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom Out</translation>
    </message>
    <message>
        <source>Undo Zoom</source>
        <translation>Undo Zoom</translation>
    </message>
    <message>
        <source>2D Graph</source>
        <translation>2D Graph</translation>
    </message>
    <message>
        <source>3D Graph</source>
        <translation>3D Graph</translation>
    </message>
    <message>
        <source>Visible Graph</source>
        <translation>Visible Graph</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Podklady na navinutie</source>
        <translation>Build sheet</translation>
    </message>
    <message>
        <source>Optimalizácia návrhu</source>
        <translation>Design optimiser</translation>
    </message>
</context>
<context>
    <name>WindingSectionView</name>
    <message>
        <source>primár</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>sekundár</source>
        <translation>secondary</translation>
    </message>
    <message>
        <source>90 % okna</source>
        <translation>90 % limit</translation>
    </message>
    <message>
        <source>ďalšie</source>
        <translation>further</translation>
    </message>
</context>
<context>
    <name>WindingTable</name>
    <message>
        <source>Vinutie</source>
        <translation>Winding</translation>
    </message>
    <message>
        <source>U (V)</source>
        <translation>U (V)</translation>
    </message>
    <message>
        <source>I (A)</source>
        <translation>I (A)</translation>
    </message>
    <message>
        <source>Odbočka</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>Názov</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Vinutia</source>
        <translation>Windings</translation>
    </message>
    <message>
        <source>Vinutie 2 je sekundár hlavného okna; ďalšie vinutia 3 až 8 sa navinú po ňom. Insert pridá vinutie, Delete ho odstráni, Ctrl+šípka hore a dole ho presunie.</source>
        <translation>Winding 2 is the main window&apos;s secondary; further windings 3 to 8 are wound after it. Insert adds a winding, Delete removes it, Ctrl+Up and Ctrl+Down move it.</translation>
    </message>
    <message>
        <source>Pridá ďalšie vinutie pod vybrané (Insert)</source>
        <translation>Adds a further winding below the selected one (Insert)</translation>
    </message>
    <message>
        <source>Odstráni vybrané ďalšie vinutie (Delete)</source>
        <translation>Removes the selected further winding (Delete)</translation>
    </message>
    <message>
        <source>Vy&amp;ššie</source>
        <translation>Move &amp;up</translation>
    </message>
    <message>
        <source>Presunie vybrané vinutie o riadok vyššie (Ctrl+šípka hore)</source>
        <translation>Moves the selected winding one row up (Ctrl+Up)</translation>
    </message>
    <message>
        <source>Ni&amp;žšie</source>
        <translation>Move dow&amp;n</translation>
    </message>
    <message>
        <source>Presunie vybrané vinutie o riadok nižšie (Ctrl+šípka dole)</source>
        <translation>Moves the selected winding one row down (Ctrl+Down)</translation>
    </message>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Vinutie %1</source>
        <translation>Winding %1</translation>
    </message>
    <message>
        <source>Napätie vinutia %1</source>
        <translation>Voltage of winding %1</translation>
    </message>
    <message>
        <source>Prúd vinutia %1</source>
        <translation>Current of winding %1</translation>
    </message>
    <message>
        <source>Stredná odbočka vinutia %1</source>
        <translation>Centre tap of winding %1</translation>
    </message>
    <message>
        <source>Názov vinutia %1</source>
        <translation>Name of winding %1</translation>
    </message>
    <message>
        <source>Napätie a prúd vinutia 2 sú U2 a I2 hlavného okna; tu sa nemenia.</source>
        <translation>The voltage and current of winding 2 are the main window&apos;s U2 and I2; they are not changed here.</translation>
    </message>
    <message>
        <source>Pr&amp;idať vinutie</source>
        <translation>A&amp;dd winding</translation>
    </message>
    <message>
        <source>Odst&amp;rániť vinutie</source>
        <translation>&amp;Remove winding</translation>
    </message>
</context>
</TS>
