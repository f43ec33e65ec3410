<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Kelvane</source>
        <translation>Über Kelvane</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Kelvane %1&lt;/h3&gt;&lt;p&gt;Kelvane teaches the arithmetic behind elliptic-curve cryptography: the tables of a small field F_p, the points of a curve y² = x³ + ax + b over F_p and over the real numbers, how points add up, their multiples and subgroups, and, with curve points, ElGamal encryption and decryption, the mapping of a plaintext to a point, ECDH key agreement and ECDSA signatures, each shown step by step and then practised. Its Large Curves window does the same arithmetic on the standard curves that protect the internet, with numbers of hundreds of digits, and holds a lab of attacks on the discrete logarithm that shows why they are safe.&lt;/p&gt;&lt;p&gt;Kelvane is free software: you may share and change it under the terms of the GNU General Public License, version 3 or, at your choice, any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Kelvane %1&lt;/h3&gt;&lt;p&gt;Kelvane vermittelt die Arithmetik hinter der Kryptographie mit elliptischen Kurven: die Verknüpfungstafeln eines kleinen Körpers F_p, die Punkte einer Kurve y² = x³ + ax + b über F_p und über den reellen Zahlen, wie Punkte addiert werden, ihre Vielfachen und Untergruppen sowie, mit Kurvenpunkten, die ElGamal-Ver- und -Entschlüsselung, die Darstellung eines Klartexts als Punkt, den ECDH-Schlüsselaustausch und ECDSA-Signaturen – jeweils Schritt für Schritt vorgeführt und dann geübt. Im Fenster „Große Kurven“ rechnet es ebenso auf den Standardkurven, die das Internet schützen, mit Zahlen aus Hunderten von Stellen, und ein Labor für Angriffe auf den diskreten Logarithmus zeigt, warum diese Kurven sicher sind.&lt;/p&gt;&lt;p&gt;Kelvane ist freie Software: Sie dürfen es unter den Bedingungen der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version (GPL-3.0-or-later), weitergeben und verändern. Es wird ohne jede Gewährleistung geliefert.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The Kelvane icon</source>
        <translation>Das Kelvane-Symbol</translation>
    </message>
</context>
<context>
    <name>AnswerMark</name>
    <message>
        <source>right</source>
        <translation>richtig</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>falsch</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>keine Zahl</translation>
    </message>
</context>
<context>
    <name>ArithmeticTab</name>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>x =</source>
        <translation>x =</translation>
    </message>
    <message>
        <source>decimal, or hex after 0x</source>
        <translation>dezimal oder hexadezimal nach 0x</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>G</source>
        <translation>G</translation>
    </message>
    <message>
        <source>y =</source>
        <translation>y =</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>k</source>
        <translation>k</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>an integer: decimal, or hex after 0x</source>
        <translation>eine ganze Zahl: dezimal oder hexadezimal nach 0x</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>P + Q</source>
        <translation>P + Q</translation>
    </message>
    <message>
        <source>2P</source>
        <translation>2P</translation>
    </message>
    <message>
        <source>kP</source>
        <translation>kP</translation>
    </message>
</context>
<context>
    <name>AttackChart</name>
    <message>
        <source>bits of n</source>
        <translation>Bit von n</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Brute force</source>
        <translation>Brute Force</translation>
    </message>
    <message>
        <source>Baby-step giant-step</source>
        <translation>Baby-Step-Giant-Step</translation>
    </message>
    <message>
        <source>Pollard rho</source>
        <translation>Pollard-Rho</translation>
    </message>
    <message>
        <source>Age of the universe</source>
        <translation>Alter des Universums</translation>
    </message>
    <message>
        <source>Forecast for rho</source>
        <translation>Vorhersage für Rho</translation>
    </message>
    <message>
        <source>Forecast to the sizes in use</source>
        <translation>Vorhersage bis zu den gebräuchlichen Größen</translation>
    </message>
    <message>
        <source>age of the universe</source>
        <translation>Alter des Universums</translation>
    </message>
    <message>
        <source>Published records</source>
        <translation>Veröffentlichte Rekorde</translation>
    </message>
    <message>
        <source>%1, solved %2: %3 days</source>
        <translation>%1, gelöst am %2: %3 Tage</translation>
    </message>
    <message numerus="yes">
        <source>Forecast on %n cores, to the sizes in use</source>
        <translation>
            <numerusform>Vorhersage auf dem einzigen Kern bis zu den gebräuchlichen Größen</numerusform>
            <numerusform>Vorhersage auf %n Kernen bis zu den gebräuchlichen Größen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AttackLab</name>
    <message>
        <source>Attack</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source> bits</source>
        <translation> Bit</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>random</source>
        <translation>zufällig</translation>
    </message>
    <message>
        <source>New Curve</source>
        <translation>Neue Kurve</translation>
    </message>
    <message>
        <source>Attack the Chosen Curve</source>
        <translation>Gewählte Kurve angreifen</translation>
    </message>
    <message>
        <source>Choose a size and press &quot;New Curve&quot;, or attack the curve chosen above.</source>
        <translation>Wählen Sie eine Größe und drücken Sie „Neue Kurve“ oder greifen Sie die oben gewählte Kurve an.</translation>
    </message>
    <message>
        <source>Attacks: find k from P and Q = kP</source>
        <translation>Angriffe: k aus P und Q = kP bestimmen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Group operations</source>
        <translation>Gruppenoperationen</translation>
    </message>
    <message>
        <source>Brute force</source>
        <translation>Brute Force</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Baby-step giant-step</source>
        <translation>Baby-Step-Giant-Step</translation>
    </message>
    <message>
        <source>Pollard rho</source>
        <translation>Pollard-Rho</translation>
    </message>
    <message>
        <source>Threads:</source>
        <translation>Threads:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>Der Startwert muss eine ganze Zahl von 0 bis 18446744073709551615 sein.</translation>
    </message>
    <message>
        <source>Looking for a curve of %1 bits with a prime number of points…</source>
        <translation>Suche nach einer Kurve mit %1 Bit, deren Punktanzahl eine Primzahl ist …</translation>
    </message>
    <message>
        <source>Counting the points of the curve chosen above…</source>
        <translation>Die Punkte der oben gewählten Kurve werden gezählt …</translation>
    </message>
    <message>
        <source>The curve chosen above has a p of %1 bits; the lab attacks curves of up to %2 bits. Type a smaller one under &quot;Custom…&quot;.</source>
        <translation>Das p der oben gewählten Kurve hat %1 Bit; das Labor greift Kurven bis %2 Bit an. Geben Sie unter „Eigene …“ eine kleinere ein.</translation>
    </message>
    <message>
        <source>The curve chosen above cannot be attacked here: %1</source>
        <translation>Die oben gewählte Kurve kann hier nicht angegriffen werden: %1</translation>
    </message>
    <message>
        <source>Hides a k on the curve chosen above, with P = G and Q = kG.</source>
        <translation>Versteckt ein k auf der oben gewählten Kurve, mit P = G und Q = kG.</translation>
    </message>
    <message>
        <source>n = %1 points, a prime of %2 bits</source>
        <translation>n = %1 Punkte, eine Primzahl mit %2 Bit</translation>
    </message>
    <message>
        <source>Baby-step table: %1 for %2 baby steps</source>
        <translation>Baby-Step-Tabelle: %1 für %2 Baby-Steps</translation>
    </message>
    <message>
        <source>only up to %1 bits</source>
        <translation>nur bis %1 Bit</translation>
    </message>
    <message>
        <source>running…</source>
        <translation>läuft …</translation>
    </message>
    <message>
        <source>No curve: the search was cancelled.</source>
        <translation>Keine Kurve: Die Suche wurde abgebrochen.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>k = %1, and kP = Q</source>
        <translation>k = %1, und kP = Q</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>Q is not a multiple of P</source>
        <translation>Q ist kein Vielfaches von P</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <source>128 bits</source>
        <translation>128 Bit</translation>
    </message>
    <message>
        <source>160 bits</source>
        <translation>160 Bit</translation>
    </message>
    <message>
        <source>P-256</source>
        <translation>P-256</translation>
    </message>
    <message>
        <source>P-521</source>
        <translation>P-521</translation>
    </message>
    <message>
        <source>%1 points
P = G of prime order n = %2 (%3 bits)</source>
        <translation>%1 Punkte
P = G mit der Primzahlordnung n = %2 (%3 Bit)</translation>
    </message>
    <message>
        <source>y² = x³ + ax + b over F_p
p = %1, a prime of %2 bits
a = %3
b = %4
%5
P = %6
Q = kP = %7
k is hidden: find it.</source>
        <translation>y² = x³ + ax + b über F_p
p = %1, eine Primzahl mit %2 Bit
a = %3
b = %4
%5
P = %6
Q = kP = %7
k ist verborgen: finden Sie es.</translation>
    </message>
    <message>
        <source>The fastest layout needs %1, more than
the limit of %2, so %3 giant steps.</source>
        <translation>Die schnellste Aufteilung bräuchte %1, mehr als
die Grenze von %2, daher %3 Giant-Steps.</translation>
    </message>
    <message>
        <source>Lab curve:</source>
        <translation>Laborkurve:</translation>
    </message>
    <message>
        <source>Attack the Published Q</source>
        <translation>Das veröffentlichte Q angreifen</translation>
    </message>
    <message>
        <source>A run kept in a checkpoint</source>
        <translation>Ein Lauf mit Sicherungsdatei</translation>
    </message>
    <message>
        <source>Open Checkpoint…</source>
        <translation>Sicherungsdatei öffnen …</translation>
    </message>
    <message>
        <source>Follow a run of kelvane-calc dlog --checkpoint or of kelvane-rho, a class&apos;s too, as it goes.</source>
        <translation>Verfolgen Sie einen Lauf von kelvane-calc dlog --checkpoint oder von kelvane-rho, auch den einer Klasse, während er läuft.</translation>
    </message>
    <message>
        <source>%1, Certicom&apos;s published P and Q:
%2</source>
        <translation>%1, die von Certicom veröffentlichten P und Q:
%2</translation>
    </message>
    <message>
        <source>%1, with a k of the lab&apos;s:
%2</source>
        <translation>%1, mit einem k des Labors:
%2</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Measuring what a step of Pollard rho costs on fields of 1 to 9 words…</source>
        <translation>Es wird gemessen, was ein Schritt von Pollard-Rho auf Körpern von 1 bis 9 Wörtern kostet …</translation>
    </message>
    <message>
        <source>Hiding a k on %1…</source>
        <translation>Ein k wird auf %1 versteckt …</translation>
    </message>
    <message>
        <source>%1 has no published Q and k in the lab&apos;s records</source>
        <translation>Für %1 kennt das Labor kein veröffentlichtes Q und k</translation>
    </message>
    <message>
        <source>k = %1, and kP = Q: the k published for %2</source>
        <translation>k = %1, und kP = Q: das für %2 veröffentlichte k</translation>
    </message>
    <message>
        <source>%1: at least %2 years</source>
        <translation>%1: mindestens %2 Jahre</translation>
    </message>
    <message numerus="yes">
        <source>Pollard rho on all %n cores of this machine, at what a step costs on each size&apos;s own arithmetic (on one core: %1 steps a second at 64 bits, %2 at 128, %3 at 256, %4 at 521), the start and the waiting left out:</source>
        <translation>
            <numerusform>Pollard-Rho auf dem einzigen Kern dieses Rechners, zu den Kosten eines Schritts in der Arithmetik der jeweiligen Größe (auf einem Kern: %1 Schritte pro Sekunde bei 64 Bit, %2 bei 128, %3 bei 256, %4 bei 521), ohne Start und Wartezeit:</numerusform>
            <numerusform>Pollard-Rho auf allen %n Kernen dieses Rechners, zu den Kosten eines Schritts in der Arithmetik der jeweiligen Größe (auf einem Kern: %1 Schritte pro Sekunde bei 64 Bit, %2 bei 128, %3 bei 256, %4 bei 521), ohne Start und Wartezeit:</numerusform>
        </translation>
    </message>
    <message>
        <source>Published records (purple): %1</source>
        <translation>Veröffentlichte Rekorde (violett): %1</translation>
    </message>
    <message>
        <source>Open Checkpoint</source>
        <translation>Sicherungsdatei öffnen</translation>
    </message>
    <message>
        <source>Checkpoints (*.checkpoint);;All files (*)</source>
        <translation>Sicherungsdateien (*.checkpoint);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>a curve over p of %1 bits</source>
        <translation>eine Kurve über p mit %1 Bit</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 steps of the %3 expected (√(πn/4)), %4 distinguished points, %5 s, %n threads in the latest of its runs</source>
        <translation>
            <numerusform>%1: %2 Schritte der erwarteten %3 (√(πn/4)), %4 ausgezeichnete Punkte, %5 s, %n Thread im letzten seiner Läufe</numerusform>
            <numerusform>%1: %2 Schritte der erwarteten %3 (√(πn/4)), %4 ausgezeichnete Punkte, %5 s, %n Threads im letzten seiner Läufe</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved: k = %1</source>
        <translation>Gelöst: k = %1</translation>
    </message>
    <message>
        <source>Run brute force</source>
        <translation>Brute Force starten</translation>
    </message>
    <message>
        <source>Brute force progress</source>
        <translation>Fortschritt von Brute Force</translation>
    </message>
    <message>
        <source>Run baby-step giant-step</source>
        <translation>Baby-Step-Giant-Step starten</translation>
    </message>
    <message>
        <source>Baby-step giant-step progress</source>
        <translation>Fortschritt von Baby-Step-Giant-Step</translation>
    </message>
    <message>
        <source>Run Pollard rho</source>
        <translation>Pollard-Rho starten</translation>
    </message>
    <message>
        <source>Pollard rho progress</source>
        <translation>Fortschritt von Pollard-Rho</translation>
    </message>
    <message>
        <source>Time of each attack against the bits of n</source>
        <translation>Zeit jedes Angriffs über den Bits von n</translation>
    </message>
    <message>
        <source>Forecast of each attack against the bits of n</source>
        <translation>Vorhersage jedes Angriffs über den Bits von n</translation>
    </message>
    <message>
        <source>the order n of G is not prime.</source>
        <translation>die Ordnung n von G ist keine Primzahl.</translation>
    </message>
    <message>
        <source>2^%1 bytes</source>
        <translation>2^%1 Byte</translation>
    </message>
    <message>
        <source>The fastest layout needs %1, more than
the limit of %2: about 2^%3 operations,
too many to finish (at most 2^%4).</source>
        <translation>Die schnellste Aufteilung bräuchte %1, mehr als
die Grenze von %2: etwa 2^%3 Operationen,
zu viele, um fertig zu werden (höchstens 2^%4).</translation>
    </message>
    <message>
        <source>cannot finish within memory</source>
        <translation>im Speicher nicht zu schaffen</translation>
    </message>
</context>
<context>
    <name>BiasedNoncePage</name>
    <message>
        <source>Biased nonces: a few known bits of every k</source>
        <translation>Verzerrte Nonces: einige bekannte Bit jedes k</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What went wrong:&lt;/b&gt; each nonce k had ℓ of its bits known or zero (a short random number, a timing leak). Every signature then says that k = s⁻¹(h + r·d) mod n is small, and together they form a hidden-number problem: the key sits in an unusually short vector of a lattice, which LLL and BKZ (here by fplll) find. About bits(n)/ℓ signatures and a few more suffice.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How standards prevent it:&lt;/b&gt; k must be uniform in [1, n − 1] (FIPS 186 gives two ways to draw it without bias), computed in constant time; RFC 6979 derives it from a hash of the key and the message.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Was schiefging:&lt;/b&gt; Von jeder Nonce k waren ℓ Bit bekannt oder null (eine zu kurze Zufallszahl, ein Zeitleck). Jede Signatur sagt dann, dass k = s⁻¹(h + r·d) mod n klein ist, und zusammen bilden sie ein Hidden-Number-Problem: Der Schlüssel steckt in einem ungewöhnlich kurzen Vektor eines Gitters, den LLL und BKZ (hier von fplll) finden. Etwa Bit(n)/ℓ Signaturen und einige mehr genügen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Wie die Standards es verhindern:&lt;/b&gt; k muss gleichverteilt in [1, n − 1] sein (FIPS 186 nennt zwei Wege, es ohne Verzerrung zu ziehen) und in konstanter Zeit berechnet werden; RFC 6979 leitet es aus einem Hash des Schlüssels und der Nachricht ab.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>known bits ℓ</source>
        <translation>bekannte Bit ℓ</translation>
    </message>
    <message>
        <source>signatures</source>
        <translation>Signaturen</translation>
    </message>
    <message>
        <source>How many bits of each nonce the attacker knows</source>
        <translation>Wie viele Bit jeder Nonce der Angreifer kennt</translation>
    </message>
    <message>
        <source>top bits zero</source>
        <translation>oberste Bit null</translation>
    </message>
    <message>
        <source>top bits known</source>
        <translation>oberste Bit bekannt</translation>
    </message>
    <message>
        <source>bottom bits known</source>
        <translation>unterste Bit bekannt</translation>
    </message>
    <message>
        <source>Which bits of the nonce leak</source>
        <translation>Welche Bit der Nonce durchsickern</translation>
    </message>
    <message>
        <source>as few as work</source>
        <translation>so wenige wie nötig</translation>
    </message>
    <message>
        <source>How many signatures the lattice takes; at the lowest, as few as work, tried in turn</source>
        <translation>Wie viele Signaturen das Gitter nimmt; ganz unten so wenige wie nötig, der Reihe nach probiert</translation>
    </message>
    <message>
        <source>Known bits ℓ:</source>
        <translation>Bekannte Bit ℓ:</translation>
    </message>
    <message>
        <source>Which bits:</source>
        <translation>Welche Bit:</translation>
    </message>
    <message>
        <source>Signatures:</source>
        <translation>Signaturen:</translation>
    </message>
    <message>
        <source>signatures the key took</source>
        <translation>Signaturen für den Schlüssel</translation>
    </message>
    <message>
        <source>%1 signatures by a fresh key, each nonce with %2 known bits.</source>
        <translation>%1 Signaturen mit einem neuen Schlüssel, jede Nonce mit %2 bekannten Bit.</translation>
    </message>
    <message>
        <source>%1 signatures: a lattice of dimension %2, reduced by %3 in %4 s: the key.</source>
        <translation>%1 Signaturen: ein Gitter der Dimension %2, reduziert mit %3 in %4 s: der Schlüssel.</translation>
    </message>
    <message>
        <source>%1 signatures: a lattice of dimension %2, reduced by %3 in %4 s: no key.</source>
        <translation>%1 Signaturen: ein Gitter der Dimension %2, reduziert mit %3 in %4 s: kein Schlüssel.</translation>
    </message>
    <message>
        <source>LLL and BKZ</source>
        <translation>LLL und BKZ</translation>
    </message>
    <message>
        <source>d·G is the public key: the key is found.</source>
        <translation>d·G ist der öffentliche Schlüssel: Der Schlüssel ist gefunden.</translation>
    </message>
    <message>
        <source>No key: more signatures or more known bits are needed.</source>
        <translation>Kein Schlüssel: Es braucht mehr Signaturen oder mehr bekannte Bit.</translation>
    </message>
</context>
<context>
    <name>CanvasAccessible</name>
    <message>
        <source>O, the point at infinity</source>
        <translation>O, der unendlich ferne Punkt</translation>
    </message>
    <message>
        <source>picked as P</source>
        <translation>als P gewählt</translation>
    </message>
    <message>
        <source>picked as Q</source>
        <translation>als Q gewählt</translation>
    </message>
    <message>
        <source>%1P by double and add</source>
        <translation>%1P durch Verdoppeln und Addieren</translation>
    </message>
    <message>
        <source>in the subgroup of order %1</source>
        <translation>in der Untergruppe der Ordnung %1</translation>
    </message>
    <message>
        <source>in the subgroup generated by %1, of order %2</source>
        <translation>in der von %1 erzeugten Untergruppe der Ordnung %2</translation>
    </message>
</context>
<context>
    <name>ChartAccessible</name>
    <message>
        <source>Bits of n</source>
        <translation>Bit von n</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>„%1 --help“ liefert weitere Informationen.
</translation>
    </message>
    <message>
        <source>a,b,p</source>
        <translation>a,b,p</translation>
    </message>
    <message>
        <source>Enter a mode: tables (the default), finite-field or curves.</source>
        <translation>In einen Modus wechseln: tables (die Vorgabe), finite-field oder curves.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Pick a point as a click does; up to twice. In the finite-field mode x and y are whole numbers; in the curves mode real ones, x naming the point and the sign of y its branch (y is checked to within 0.05).</source>
        <translation>Einen Punkt wählen wie mit einem Klick; höchstens zweimal. Im Modus finite-field sind x und y ganze Zahlen, im Modus curves reelle: x bestimmt den Punkt und das Vorzeichen von y seinen Zweig (y wird auf 0.05 genau geprüft).</translation>
    </message>
    <message>
        <source>x,y</source>
        <translation>x,y</translation>
    </message>
    <message>
        <source>Press &quot;kP&quot; N times after one --select (finite-field mode).</source>
        <translation>N-mal „kP“ drücken, nach einem --select (Modus finite-field).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Press &quot;Sub-Group&quot; N times (finite-field mode).</source>
        <translation>N-mal „Untergruppe“ drücken (Modus finite-field).</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Save a .png picture at 1 (the default), 2 or 4 times the screen&apos;s size.</source>
        <translation>Ein .png-Bild in 1-facher (die Vorgabe), 2- oder 4-facher Bildschirmgröße speichern.</translation>
    </message>
    <message>
        <source>--%1 can be given only once.</source>
        <translation>--%1 darf nur einmal angegeben werden.</translation>
    </message>
    <message>
        <source>--curve takes three whole numbers a,b,p, as in 2,2,17, not &apos;%1&apos;.</source>
        <translation>--curve erwartet drei ganze Zahlen a,b,p wie 2,2,17, nicht „%1“.</translation>
    </message>
    <message>
        <source>Unknown mode &apos;%1&apos;: use tables, finite-field or curves.</source>
        <translation>Unbekannter Modus „%1“: Verwenden Sie tables, finite-field oder curves.</translation>
    </message>
    <message>
        <source>--scale takes 1, 2 or 4, not &apos;%1&apos;.</source>
        <translation>--scale erwartet 1, 2 oder 4, nicht „%1“.</translation>
    </message>
    <message>
        <source>--scale sets the size of a saved picture: it needs --save.</source>
        <translation>--scale legt die Größe eines gespeicherten Bildes fest und braucht daher --save.</translation>
    </message>
    <message>
        <source>--select can be given at most twice.</source>
        <translation>--select darf höchstens zweimal angegeben werden.</translation>
    </message>
    <message>
        <source>--select picks points in the finite-field or curves mode: add --mode.</source>
        <translation>--select wählt Punkte im Modus finite-field oder curves: Ergänzen Sie --mode.</translation>
    </message>
    <message>
        <source>--select takes two whole numbers x,y in the finite-field mode, as in 5,1, not &apos;%1&apos;.</source>
        <translation>--select erwartet im Modus finite-field zwei ganze Zahlen x,y wie 5,1, nicht „%1“.</translation>
    </message>
    <message>
        <source>--select takes two numbers x,y in the curves mode, as in -1.2,0.9, not &apos;%1&apos;.</source>
        <translation>--select erwartet im Modus curves zwei Zahlen x,y wie -1.2,0.9, nicht „%1“.</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from 0 to %2, not &apos;%3&apos;.</source>
        <translation>--%1 erwartet eine ganze Zahl von 0 bis %2, nicht „%3“.</translation>
    </message>
    <message>
        <source>--kp and --subgroup cannot be combined: &quot;Sub-Group&quot; ends the multiples of P.</source>
        <translation>--kp und --subgroup lassen sich nicht kombinieren: „Untergruppe“ beendet die Vielfachen von P.</translation>
    </message>
    <message>
        <source>--%1 presses a button of the finite-field mode: add --mode finite-field.</source>
        <translation>--%1 drückt eine Schaltfläche des Modus finite-field: Ergänzen Sie --mode finite-field.</translation>
    </message>
    <message>
        <source>--kp needs exactly one --select: &quot;kP&quot; walks the multiples of the picked P.</source>
        <translation>--kp braucht genau ein --select: „kP“ durchläuft die Vielfachen des gewählten P.</translation>
    </message>
    <message>
        <source>--subgroup cannot be combined with --select: &quot;Sub-Group&quot; clears the picked points.</source>
        <translation>--subgroup lässt sich nicht mit --select kombinieren: „Untergruppe“ löscht die gewählten Punkte.</translation>
    </message>
    <message>
        <source>Kelvane teaches the arithmetic behind elliptic-curve cryptography.
Pictures and tables are saved without a window as in
  kelvane --curve 2,2,17 --mode finite-field --select 5,1 --select 6,3 --save sum.svg
and exercise sheets with their answer key as in
  kelvane --exercises 20 --curve 2,2,17 --kinds sum,ecdsa --seed 7 --save sheet.pdf</source>
        <translation>Kelvane vermittelt die Arithmetik hinter der Kryptographie mit elliptischen Kurven.
Bilder und Tafeln werden ohne Fenster gespeichert, etwa mit
  kelvane --curve 2,2,17 --mode finite-field --select 5,1 --select 6,3 --save sum.svg
und Übungsblätter mit ihren Lösungen etwa mit
  kelvane --exercises 20 --curve 2,2,17 --kinds sum,ecdsa --seed 7 --save sheet.pdf</translation>
    </message>
    <message>
        <source>Commit the curve y^2 = x^3 + ax + b over F_p, as &quot;Done&quot; does (e.g. 2,2,17); with --exercises, the curve of the sheet.</source>
        <translation>Die Kurve y^2 = x^3 + ax + b über F_p übernehmen, wie es „OK“ tut (z. B. 2,2,17); mit --exercises die Kurve des Übungsblatts.</translation>
    </message>
    <message>
        <source>Save the picture of the mode (.png, .svg, .pdf) or the tables (.csv, .tex, tables mode) to the file and end, without a window; with --exercises, the sheet (.pdf, .html, or .xml for a Moodle question bank). Without --save the window opens as the other options left it.</source>
        <translation>Das Bild des Modus (.png, .svg, .pdf) oder die Tafeln (.csv, .tex, Modus tables) in der Datei speichern und beenden, ohne ein Fenster zu öffnen; mit --exercises das Übungsblatt (.pdf, .html oder .xml für eine Moodle-Fragensammlung). Ohne --save öffnet sich das Fenster so, wie die anderen Optionen es hinterlassen haben.</translation>
    </message>
    <message>
        <source>count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>The kinds of exercise, separated by commas: %1. Default: every kind the curve allows.</source>
        <translation>Die Aufgabenarten, durch Kommas getrennt: %1. Vorgabe: jede Art, die die Kurve erlaubt.</translation>
    </message>
    <message>
        <source>list</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>The same seed gives the same sheet. Default: a random one, printed on the sheet.</source>
        <translation>Derselbe Startwert ergibt dasselbe Blatt. Vorgabe: ein zufälliger, der auf dem Blatt steht.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>--%1 goes with --exercises.</source>
        <translation>--%1 gehört zu --exercises.</translation>
    </message>
    <message>
        <source>--%1 plays a session in the window and cannot be combined with --exercises, which writes a sheet for the --curve.</source>
        <translation>--%1 spielt eine Sitzung im Fenster ab und lässt sich nicht mit --exercises kombinieren, das ein Übungsblatt zur Kurve von --curve schreibt.</translation>
    </message>
    <message>
        <source>--exercises takes a number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--exercises erwartet eine Zahl von 1 bis %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>--exercises needs the curve, as --curve a,b,p.</source>
        <translation>--exercises braucht die Kurve, angegeben als --curve a,b,p.</translation>
    </message>
    <message>
        <source>--exercises needs the file to write, as --save FILE (.pdf, .html or .xml).</source>
        <translation>--exercises braucht die zu schreibende Datei, angegeben als --save DATEI (.pdf, .html oder .xml).</translation>
    </message>
    <message>
        <source>Unknown exercise kind &apos;%1&apos;. The kinds are %2.</source>
        <translation>Unbekannte Aufgabenart „%1“. Die Arten sind %2.</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>--seed erwartet eine ganze Zahl von 0 bis 4294967295, nicht „%1“.</translation>
    </message>
    <message>
        <source>--save needs the name of the file to write, and the one given is empty.</source>
        <translation>--save braucht den Namen der Datei, die geschrieben werden soll, und der angegebene ist leer.</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>In die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>In die Standardausgabe kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>kelvane takes a,b,p, where kelvane-calc takes p,a,b: for a = %1, b = %2 and p = %3 give --curve %1,%2,%3.</source>
        <translation>kelvane erwartet a,b,p, kelvane-calc dagegen p,a,b: für a = %1, b = %2 und p = %3 geben Sie --curve %1,%2,%3 an.</translation>
    </message>
    <message>
        <source>Where the answer key of a .pdf or .html sheet goes: separate, in a file of its own beside the sheet (sheet-key.html beside sheet.html); included, on pages after the exercises; or none. Default: separate for .html, included for .pdf.</source>
        <translation>Wohin die Lösungen eines .pdf- oder .html-Blatts kommen: separate, in eine eigene Datei neben dem Blatt (sheet-key.html neben sheet.html); included, auf Seiten nach den Aufgaben; none, nirgendwohin. Vorgabe: separate für .html, included für .pdf.</translation>
    </message>
    <message>
        <source>place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Unknown place &apos;%1&apos; for --key: use separate, included or none.</source>
        <translation>Unbekannter Ort „%1“ für --key: Verwenden Sie separate, included oder none.</translation>
    </message>
    <message>
        <source>Open the window in View → Presentation, full screen for a projector; with --save, save the picture as the presentation draws it, its lines at least two pixels wide and its letters half as large again.</source>
        <translation>Das Fenster in Ansicht → Präsentation öffnen, bildschirmfüllend für einen Beamer; mit --save das Bild so speichern, wie die Präsentation es zeichnet: seine Linien mindestens zwei Pixel breit und seine Schrift anderthalbmal so groß.</translation>
    </message>
    <message>
        <source>Write a sheet of &lt;count&gt; exercises with their answer key on the --curve to the --save file, without a window. Only --curve, --save, --kinds, --seed, --key and --moodle go with it.</source>
        <translation>Ein Übungsblatt mit &lt;Anzahl&gt; Aufgaben und ihren Lösungen zur Kurve von --curve in die Datei von --save schreiben, ohne Fenster. Nur --curve, --save, --kinds, --seed, --key und --moodle gehören dazu.</translation>
    </message>
    <message>
        <source>How a .xml Moodle bank asks: cloze, one question per exercise with a box for every number of every step (the default); or short-answer, one question for the result, taking every common way of writing a point.</source>
        <translation>Wie eine Moodle-Fragensammlung (.xml) fragt: cloze, eine Frage je Aufgabe mit einem Feld für jede Zahl jedes Schritts (Voreinstellung); oder short-answer, eine Frage nach dem Ergebnis, die jede übliche Schreibweise eines Punkts annimmt.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Unknown style &apos;%1&apos; for --moodle: use cloze or short-answer.</source>
        <translation>Unbekannte Art „%1“ für --moodle: Verwenden Sie cloze oder short-answer.</translation>
    </message>
</context>
<context>
    <name>ComputeWindow</name>
    <message>
        <source>Detail Computation</source>
        <translation>Detailrechnung</translation>
    </message>
    <message>
        <source>Show every value of the computation at once</source>
        <translation>Alle Werte der Rechnung auf einmal zeigen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Type the values one at a time: each press (or Return) checks the open box and opens the next</source>
        <translation>Die Werte einzeln eingeben: Jeder Klick (oder die Eingabetaste) prüft das offene Feld und öffnet das nächste</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Type all the values, then press Practice (or Return) to check them together</source>
        <translation>Alle Werte eingeben, dann „Üben“ drücken (oder die Eingabetaste), um sie gemeinsam zu prüfen</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>P+Q:</source>
        <translation>P+Q:</translation>
    </message>
    <message>
        <source>2P:</source>
        <translation>2P:</translation>
    </message>
    <message>
        <source>P:</source>
        <translation>P:</translation>
    </message>
    <message>
        <source>Q:</source>
        <translation>Q:</translation>
    </message>
    <message>
        <source>3x₁² + a as a whole number, not reduced mod p</source>
        <translation>3x₁² + a als ganze Zahl, nicht mod p reduziert</translation>
    </message>
    <message>
        <source>y₂ − y₁ mod p</source>
        <translation>y₂ − y₁ mod p</translation>
    </message>
    <message>
        <source>The inverse of 2y₁ mod p: the number that multiplied by 2y₁ gives 1</source>
        <translation>Das Inverse von 2y₁ mod p: die Zahl, die mit 2y₁ multipliziert 1 ergibt</translation>
    </message>
    <message>
        <source>x₂ − x₁ mod p</source>
        <translation>x₂ − x₁ mod p</translation>
    </message>
    <message>
        <source>The slope λ = (3x₁² + a) · (2y₁)⁻¹ mod p</source>
        <translation>Die Steigung λ = (3x₁² + a) · (2y₁)⁻¹ mod p</translation>
    </message>
    <message>
        <source>The inverse of x₂ − x₁ mod p: the number that multiplied by x₂ − x₁ gives 1</source>
        <translation>Das Inverse von x₂ − x₁ mod p: die Zahl, die mit x₂ − x₁ multipliziert 1 ergibt</translation>
    </message>
    <message>
        <source>X = λ² − 2x₁ mod p</source>
        <translation>X = λ² − 2x₁ mod p</translation>
    </message>
    <message>
        <source>The slope λ = (y₂ − y₁) · (x₂ − x₁)⁻¹ mod p</source>
        <translation>Die Steigung λ = (y₂ − y₁) · (x₂ − x₁)⁻¹ mod p</translation>
    </message>
    <message>
        <source>Y = −y₁ + λ(x₁ − X) mod p</source>
        <translation>Y = −y₁ + λ(x₁ − X) mod p</translation>
    </message>
    <message>
        <source>X = λ² − x₁ − x₂ mod p</source>
        <translation>X = λ² − x₁ − x₂ mod p</translation>
    </message>
    <message>
        <source>(%1, %2)	x1: %1	y1: %2</source>
        <translation>(%1, %2)	x1: %1	y1: %2</translation>
    </message>
    <message>
        <source>(%1, %2)	x2: %1	y2: %2</source>
        <translation>(%1, %2)	x2: %1	y2: %2</translation>
    </message>
    <message>
        <source>(%1, %2) = -P</source>
        <translation>(%1, %2) = -P</translation>
    </message>
    <message>
        <source>
Q = (%1, %2) = (%1, %3) = -(%4, %5)
    = -P

</source>
        <translation>
Q = (%1, %2) = (%1, %3) = -(%4, %5)
    = -P

</translation>
    </message>
    <message>
        <source>P+Q = P+(-P) = 0 (infinity)</source>
        <translation>P+Q = P+(-P) = 0 (unendlich)</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Richtig!</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Falsch!</translation>
    </message>
    <message>
        <source>All Correct!</source>
        <translation>Alles richtig!</translation>
    </message>
    <message>
        <source>Type a number!</source>
        <translation>Bitte eine Zahl eingeben!</translation>
    </message>
    <message>
        <source>A number in every box!</source>
        <translation>Eine Zahl in jedes Feld!</translation>
    </message>
    <message>
        <source>P = (x₁, y₁) = (%1, %2) = Q = (x₂, y₂)</source>
        <translation>P = (x₁, y₁) = (%1, %2) = Q = (x₂, y₂)</translation>
    </message>
    <message>
        <source>P = (x₁, y₁) = (%1, %2), Q = (x₂, y₂) = (%3, %4)</source>
        <translation>P = (x₁, y₁) = (%1, %2), Q = (x₂, y₂) = (%3, %4)</translation>
    </message>
    <message>
        <source>a = %1, d = %2, mod %3</source>
        <translation>a = %1, d = %2, mod %3</translation>
    </message>
    <message>
        <source>x₃ = (x₁y₂ + y₁x₂)/(1 + t), y₃ = (y₁y₂ − ax₁x₂)/(1 − t)</source>
        <translation>x₃ = (x₁y₂ + y₁x₂)/(1 + t), y₃ = (y₁y₂ − ax₁x₂)/(1 − t)</translation>
    </message>
    <message>
        <source>2P on ax² + y² = 1 + dx²y²</source>
        <translation>2P auf ax² + y² = 1 + dx²y²</translation>
    </message>
    <message>
        <source>P + Q on ax² + y² = 1 + dx²y²</source>
        <translation>P + Q auf ax² + y² = 1 + dx²y²</translation>
    </message>
    <message>
        <source>x₁y₂ + y₁x₂ =</source>
        <translation>x₁y₂ + y₁x₂ =</translation>
    </message>
    <message>
        <source>t = d·x₁x₂·y₁y₂ =</source>
        <translation>t = d·x₁x₂·y₁y₂ =</translation>
    </message>
    <message>
        <source>1 + t =</source>
        <translation>1 + t =</translation>
    </message>
    <message>
        <source>(1 + t)⁻¹ =</source>
        <translation>(1 + t)⁻¹ =</translation>
    </message>
    <message>
        <source>x₃ =</source>
        <translation>x₃ =</translation>
    </message>
    <message>
        <source>y₁y₂ − a·x₁x₂ =</source>
        <translation>y₁y₂ − a·x₁x₂ =</translation>
    </message>
    <message>
        <source>1 − t =</source>
        <translation>1 − t =</translation>
    </message>
    <message>
        <source>(1 − t)⁻¹ =</source>
        <translation>(1 − t)⁻¹ =</translation>
    </message>
    <message>
        <source>y₃ =</source>
        <translation>y₃ =</translation>
    </message>
    <message>
        <source>By² = x³ + Ax² + x with A = %1, mod %2</source>
        <translation>By² = x³ + Ax² + x mit A = %1, mod %2</translation>
    </message>
    <message>
        <source>(x₂ : z₂) = (%1 : 1), from x(P)</source>
        <translation>(x₂ : z₂) = (%1 : 1), aus x(P)</translation>
    </message>
    <message>
        <source>a24 = (A − 2)/4 = %1</source>
        <translation>a24 = (A − 2)/4 = %1</translation>
    </message>
    <message>
        <source>(x₂ : z₂) = (%1 : 1), (x₃ : z₃) = (%2 : 1), from x(P), x(Q)</source>
        <translation>(x₂ : z₂) = (%1 : 1), (x₃ : z₃) = (%2 : 1), aus x(P), x(Q)</translation>
    </message>
    <message>
        <source>x₁ = x(Q − P) = %1, a24 = (A − 2)/4 = %2</source>
        <translation>x₁ = x(Q − P) = %1, a24 = (A − 2)/4 = %2</translation>
    </message>
    <message>
        <source>Q − P = (0, 0), whose x is 0: the x-only sum needs x(Q − P) to divide by, so there is nothing to work out here. Pick another Q.</source>
        <translation>Q − P = (0, 0), dessen x gleich 0 ist: Die Summe nur mit x teilt durch x(Q − P), hier gibt es also nichts zu rechnen. Wählen Sie ein anderes Q.</translation>
    </message>
    <message>
        <source>x-only: x(2P)</source>
        <translation>Nur x: x(2P)</translation>
    </message>
    <message>
        <source>x-only: x(2P) and x(P + Q)</source>
        <translation>Nur x: x(2P) und x(P + Q)</translation>
    </message>
    <message>
        <source>A = x₂ + z₂ =</source>
        <translation>A = x₂ + z₂ =</translation>
    </message>
    <message>
        <source>AA = A² =</source>
        <translation>AA = A² =</translation>
    </message>
    <message>
        <source>B = x₂ − z₂ =</source>
        <translation>B = x₂ − z₂ =</translation>
    </message>
    <message>
        <source>BB = B² =</source>
        <translation>BB = B² =</translation>
    </message>
    <message>
        <source>E = AA − BB =</source>
        <translation>E = AA − BB =</translation>
    </message>
    <message>
        <source>C = x₃ + z₃ =</source>
        <translation>C = x₃ + z₃ =</translation>
    </message>
    <message>
        <source>D = x₃ − z₃ =</source>
        <translation>D = x₃ − z₃ =</translation>
    </message>
    <message>
        <source>DA = D·A =</source>
        <translation>DA = D·A =</translation>
    </message>
    <message>
        <source>CB = C·B =</source>
        <translation>CB = C·B =</translation>
    </message>
    <message>
        <source>2P: X = AA·BB =</source>
        <translation>2P: X = AA·BB =</translation>
    </message>
    <message>
        <source>2P: Z = E·(AA + a24·E) =</source>
        <translation>2P: Z = E·(AA + a24·E) =</translation>
    </message>
    <message>
        <source>x(2P) = X/Z =</source>
        <translation>x(2P) = X/Z =</translation>
    </message>
    <message>
        <source>P + Q: X = (DA + CB)² =</source>
        <translation>P + Q: X = (DA + CB)² =</translation>
    </message>
    <message>
        <source>P + Q: Z = x₁·(DA − CB)² =</source>
        <translation>P + Q: Z = x₁·(DA − CB)² =</translation>
    </message>
    <message>
        <source>x(P + Q) = X/Z =</source>
        <translation>x(P + Q) = X/Z =</translation>
    </message>
    <message>
        <source>A value of the walk, modulo p</source>
        <translation>Ein Wert der Rechnung, modulo p</translation>
    </message>
    <message>
        <source>%1, modulo p</source>
        <translation>%1, modulo p</translation>
    </message>
    <message>
        <source>The formula for the first box that is empty or wrong, with your numbers; press again for the next step</source>
        <translation>Die Formel für das erste leere oder falsche Feld, mit Ihren Zahlen; erneut drücken für den nächsten Schritt</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>What the tutor says</source>
        <translation>Was der Tutor sagt</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Detail Computation</source>
        <translation>Detailrechnung</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Detail</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>kP</source>
        <translation>kP</translation>
    </message>
    <message>
        <source>Sub-Group</source>
        <translation>Untergruppe</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsseln</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>k:</source>
        <translation>k:</translation>
    </message>
    <message>
        <source>Double and Add</source>
        <translation>Double-and-Add</translation>
    </message>
    <message>
        <source>a:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>b:</source>
        <translation>b:</translation>
    </message>
    <message>
        <source>p:</source>
        <translation>p:</translation>
    </message>
    <message>
        <source>Additive Table</source>
        <translation>Additionstafel</translation>
    </message>
    <message>
        <source>Multiplicative Table</source>
        <translation>Multiplikationstafel</translation>
    </message>
    <message>
        <source>Inverse Table</source>
        <translation>Inversentafel</translation>
    </message>
    <message>
        <source>The coefficient a of y² = x³ + ax + b: any whole number, negative too</source>
        <translation>Der Koeffizient a von y² = x³ + ax + b: eine beliebige ganze Zahl, auch negativ</translation>
    </message>
    <message>
        <source>The coefficient b of y² = x³ + ax + b: any whole number, negative too</source>
        <translation>Der Koeffizient b von y² = x³ + ax + b: eine beliebige ganze Zahl, auch negativ</translation>
    </message>
    <message>
        <source>The prime p of the field F_p, from 3 to 17</source>
        <translation>Die Primzahl p des Körpers F_p, von 3 bis 17</translation>
    </message>
    <message>
        <source>Check a, b and p and use this curve in every mode (Return in a box does the same)</source>
        <translation>a, b und p prüfen und diese Kurve in allen Modi verwenden (die Eingabetaste in einem Feld bewirkt dasselbe)</translation>
    </message>
    <message>
        <source>Row i, column j: i + j mod p</source>
        <translation>Zeile i, Spalte j: i + j mod p</translation>
    </message>
    <message>
        <source>Row i, column j: i · j mod p</source>
        <translation>Zeile i, Spalte j: i · j mod p</translation>
    </message>
    <message>
        <source>Under each x: −x, which added to x gives 0, and 1/x, which multiplied by x gives 1</source>
        <translation>Unter jedem x: −x, das zu x addiert 0 ergibt, und 1/x, das mit x multipliziert 1 ergibt</translation>
    </message>
    <message>
        <source>Work out the sum of the two picked points value by value, or practise it</source>
        <translation>Die Summe der beiden gewählten Punkte Wert für Wert ausrechnen oder üben</translation>
    </message>
    <message>
        <source>Clear the picked points, so that you can pick new ones</source>
        <translation>Die gewählten Punkte abwählen, um neue wählen zu können</translation>
    </message>
    <message>
        <source>Add P once more: each press shows the next multiple 2P, 3P, … up to the point at infinity</source>
        <translation>P noch einmal addieren: Jeder Klick zeigt das nächste Vielfache 2P, 3P, … bis zum Punkt im Unendlichen</translation>
    </message>
    <message>
        <source>Show the subgroups of prime order, then the cyclic subgroup of each point in turn</source>
        <translation>Die Untergruppen primer Ordnung zeigen, dann nacheinander die zyklische Untergruppe jedes Punktes</translation>
    </message>
    <message>
        <source>Clear the picked points and every drawing, and plot the curve afresh</source>
        <translation>Die gewählten Punkte und alle Zeichnungen löschen und die Kurve neu zeichnen</translation>
    </message>
    <message>
        <source>The k of kP for Double and Add: a whole number from 1 on</source>
        <translation>Das k von kP für Double-and-Add: eine ganze Zahl ab 1</translation>
    </message>
    <message>
        <source>Walk from the picked P to kP by doublings and additions of P (Return in the k box does the same)</source>
        <translation>Vom gewählten P durch Verdopplungen und Additionen von P zu kP gehen (die Eingabetaste im Feld k bewirkt dasselbe)</translation>
    </message>
    <message>
        <source>Open the lessons on ElGamal encryption, ECDH key agreement and ECDSA signatures with points of this curve</source>
        <translation>Die Lektionen zur ElGamal-Verschlüsselung, zum ECDH-Schlüsselaustausch und zu ECDSA-Signaturen mit Punkten dieser Kurve öffnen</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Please enter k&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Bitte k eingeben&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;k should be a whole number&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;k muss eine ganze Zahl sein&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;k should be at least 1&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;k muss mindestens 1 sein&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;k should have at most %1 digits&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;k darf höchstens %1 Ziffern haben&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Other Forms</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Open the same group in the curve&apos;s other forms: the picked points and their sum mapped to each</source>
        <translation>Dieselbe Gruppe in den anderen Formen der Kurve öffnen: die gewählten Punkte und ihre Summe in jede abgebildet</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>Leiter</translation>
    </message>
    <message>
        <source>Open the Montgomery ladder: kP by a doubling and an addition for every bit of k, beside double-and-add</source>
        <translation>Die Montgomery-Leiter öffnen: kP mit einer Verdopplung und einer Addition für jedes Bit von k, neben Double-and-Add</translation>
    </message>
    <message>
        <source>Points of the curve over F_p</source>
        <translation>Punkte der Kurve über F_p</translation>
    </message>
</context>
<context>
    <name>CurveAccessible</name>
    <message>
        <source>Pointer: %1</source>
        <translation>Zeiger: %1</translation>
    </message>
</context>
<context>
    <name>CurveCanvas</name>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>Q=-P</source>
        <translation>Q=-P</translation>
    </message>
    <message>
        <source>(Q+P)</source>
        <translation>(Q+P)</translation>
    </message>
    <message>
        <source>-(Q+P)</source>
        <translation>-(Q+P)</translation>
    </message>
    <message>
        <source>2P</source>
        <translation>2P</translation>
    </message>
    <message>
        <source>-(2P)</source>
        <translation>-(2P)</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>P+Q</source>
        <translation>P+Q</translation>
    </message>
    <message>
        <source>Q+R</source>
        <translation>Q+R</translation>
    </message>
    <message>
        <source>(P+Q)+R = P+(Q+R)</source>
        <translation>(P+Q)+R = P+(Q+R)</translation>
    </message>
    <message>
        <source>-((P+Q)+R) = -(P+(Q+R))</source>
        <translation>-((P+Q)+R) = -(P+(Q+R))</translation>
    </message>
    <message>
        <source>x = %1: the curve has no point here</source>
        <translation>x = %1: Hier hat die Kurve keinen Punkt</translation>
    </message>
    <message>
        <source>x = %1, y = %2</source>
        <translation>x = %1; y = %2</translation>
    </message>
    <message>
        <source>(Q+P)=O</source>
        <translation>(Q+P)=O</translation>
    </message>
    <message>
        <source>2P=O</source>
        <translation>2P=O</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>(0,-1)</source>
        <translation>(0,-1)</translation>
    </message>
</context>
<context>
    <name>CurveDescription</name>
    <message>
        <source>y² = %1 over %2</source>
        <translation>y² = %1 über %2</translation>
    </message>
    <message>
        <source>%1: 1 point and O</source>
        <translation>%1: 1 Punkt und O</translation>
    </message>
    <message>
        <source>%1: %2 points and O</source>
        <translation>%1: %2 Punkte und O</translation>
    </message>
    <message>
        <source>%1y² = %2 + x</source>
        <translation>%1y² = %2 + x</translation>
    </message>
    <message>
        <source>%1x² + y² = 1%2</source>
        <translation>%1x² + y² = 1%2</translation>
    </message>
    <message>
        <source>%1 over %2: %3 points, O = (0, 1)</source>
        <translation>%1 über %2: %3 Punkte, O = (0, 1)</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 über %2</translation>
    </message>
</context>
<context>
    <name>CurveFormRow</name>
    <message>
        <source>Weierstrass</source>
        <translation>Weierstraß</translation>
    </message>
    <message>
        <source>Montgomery</source>
        <translation>Montgomery</translation>
    </message>
    <message>
        <source>Edwards</source>
        <translation>Edwards</translation>
    </message>
    <message>
        <source>Curve form</source>
        <translation>Kurvenform</translation>
    </message>
    <message>
        <source>Draw y² = x³ + ax + b, a Montgomery curve y² = x³ + Ax² + x or an Edwards curve x² + y² = 1 + dx²y²</source>
        <translation>y² = x³ + ax + b zeichnen, eine Montgomery-Kurve y² = x³ + Ax² + x oder eine Edwards-Kurve x² + y² = 1 + dx²y²</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>d:</translation>
    </message>
    <message>
        <source>Coefficient A</source>
        <translation>Koeffizient A</translation>
    </message>
    <message>
        <source>Coefficient d</source>
        <translation>Koeffizient d</translation>
    </message>
    <message>
        <source>A, from −10 to 10 in tenths</source>
        <translation>A, von −10 bis 10 in Zehnteln</translation>
    </message>
    <message>
        <source>d, from −50 to 0.9 in tenths</source>
        <translation>d, von −50 bis 0,9 in Zehnteln</translation>
    </message>
    <message>
        <source>Type any A and press Return</source>
        <translation>Ein beliebiges A eingeben und die Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Type any d below 1 and press Return</source>
        <translation>Ein beliebiges d unter 1 eingeben und die Eingabetaste drücken</translation>
    </message>
    <message>
        <source>Type a number for A</source>
        <translation>Für A eine Zahl eingeben</translation>
    </message>
    <message>
        <source>Type a number for d</source>
        <translation>Für d eine Zahl eingeben</translation>
    </message>
    <message>
        <source>d should be below 1: for d = 1 the curve falls apart into four lines</source>
        <translation>d sollte kleiner als 1 sein: für d = 1 zerfällt die Kurve in vier Geraden</translation>
    </message>
    <message>
        <source>x² + y² = 1, the circle: its sums add the angles from (0, 1), as on a clock</source>
        <translation>x² + y² = 1, der Kreis: seine Summen addieren die Winkel ab (0, 1), wie auf einem Zifferblatt</translation>
    </message>
    <message>
        <source>x² + y² = 1 − %1x²y²</source>
        <translation>x² + y² = 1 − %1x²y²</translation>
    </message>
    <message>
        <source>x² + y² = 1 + %1x²y²</source>
        <translation>x² + y² = 1 + %1x²y²</translation>
    </message>
    <message>
        <source>%1: d &lt; 0 is no square, so no sum divides by zero</source>
        <translation>%1: d &lt; 0 ist kein Quadrat, also teilt keine Summe durch null</translation>
    </message>
    <message>
        <source>y² = x³ + x</source>
        <translation>y² = x³ + x</translation>
    </message>
    <message>
        <source>y² = x³ + %1x² + x</source>
        <translation>y² = x³ + %1x² + x</translation>
    </message>
    <message>
        <source>y² = x³ − %1x² + x</source>
        <translation>y² = x³ − %1x² + x</translation>
    </message>
    <message>
        <source>%1 has a node at (%2, 0): A should not be 2 or −2</source>
        <translation>%1 hat einen Doppelpunkt bei (%2, 0): A sollte nicht 2 oder −2 sein</translation>
    </message>
    <message>
        <source>%1: d &gt; 0 is a square; off the oval sums can divide by zero</source>
        <translation>%1: d &gt; 0 ist ein Quadrat; außerhalb des Ovals können Summen durch null teilen</translation>
    </message>
</context>
<context>
    <name>CurveSession</name>
    <message>
        <source>Please enter a p in [3,17]</source>
        <translation>Bitte ein p in [3,17] eingeben</translation>
    </message>
    <message>
        <source>a, b and p should meet that 4a^3+27b^2!=0 (mod p)</source>
        <translation>a, b und p müssen 4a^3+27b^2!=0 (mod p) erfüllen</translation>
    </message>
    <message>
        <source>p should be a prime number!</source>
        <translation>p muss eine Primzahl sein!</translation>
    </message>
    <message>
        <source>A, B and p should meet that B(A^2-4)!=0 (mod p)</source>
        <translation>A, B und p müssen B(A^2-4)!=0 (mod p) erfüllen</translation>
    </message>
    <message>
        <source>a, d and p should meet that ad(a-d)!=0 (mod p)</source>
        <translation>a, d und p müssen ad(a-d)!=0 (mod p) erfüllen</translation>
    </message>
    <message>
        <source>a should be a square and d a non-square mod p (else sums divide by 0)</source>
        <translation>a muss Quadrat und d Nichtquadrat mod p sein (sonst Division durch 0)</translation>
    </message>
</context>
<context>
    <name>CurveWidget</name>
    <message>
        <source>Zoom: to the right the curve grows, to the left you see more of it</source>
        <translation>Zoom: Nach rechts wird die Kurve größer, nach links sehen Sie mehr von ihr</translation>
    </message>
    <message>
        <source>Bring back what Undo took away</source>
        <translation>Zurückholen, was ↶ entfernt hat</translation>
    </message>
    <message>
        <source>Take back the last point you picked</source>
        <translation>Den zuletzt gewählten Punkt zurücknehmen</translation>
    </message>
    <message>
        <source>Pick P, Q and R and see that (P + Q) + R and P + (Q + R) are the same point</source>
        <translation>P, Q und R wählen und sehen, dass (P + Q) + R und P + (Q + R) derselbe Punkt sind</translation>
    </message>
    <message>
        <source>Pick P and Q and see the line through them, the third point −(Q + P) and the sum Q + P</source>
        <translation>P und Q wählen und die Gerade durch beide, den dritten Punkt −(Q + P) und die Summe Q + P sehen</translation>
    </message>
    <message>
        <source>Pick P and see the tangent at P, the point −(2P) where it meets the curve again, and 2P</source>
        <translation>P wählen und die Tangente in P sehen, den Punkt −(2P), in dem sie die Kurve noch einmal schneidet, und 2P</translation>
    </message>
    <message>
        <source>Clear the picked points and set the zoom back</source>
        <translation>Die gewählten Punkte löschen und den Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>↷</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>↶</translation>
    </message>
    <message>
        <source>Associative Law</source>
        <translation>Assoziativgesetz</translation>
    </message>
    <message>
        <source>Third Point</source>
        <translation>3. Punkt</translation>
    </message>
    <message>
        <source>Doubling</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>spoken name</comment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>spoken name</comment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>The curve over the real numbers</source>
        <translation>Die Kurve über den reellen Zahlen</translation>
    </message>
</context>
<context>
    <name>EcdhLesson</name>
    <message>
        <source>P=(%1,%2)</source>
        <translation>P=(%1,%2)</translation>
    </message>
    <message>
        <source>Subgroup Order:%1</source>
        <translation>Ordnung von P: %1</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;a should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;a muss im Bereich [1,%1] liegen&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;b should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;b muss im Bereich [1,%1] liegen&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>EcdhTab</name>
    <message>
        <source>Alice: private key a, public key A = a·G</source>
        <translation>Alice: privater Schlüssel a, öffentlicher Schlüssel A = a·G</translation>
    </message>
    <message>
        <source>Bob: private key b, public key B = b·G</source>
        <translation>Bob: privater Schlüssel b, öffentlicher Schlüssel B = b·G</translation>
    </message>
    <message>
        <source>Shared secret</source>
        <translation>Gemeinsames Geheimnis</translation>
    </message>
    <message>
        <source>Compute Shared Secret</source>
        <translation>Gemeinsames Geheimnis berechnen</translation>
    </message>
    <message>
        <source>Alice computes a·B, x =</source>
        <translation>Alice berechnet a·B, x =</translation>
    </message>
    <message>
        <source>Bob computes b·A, x =</source>
        <translation>Bob berechnet b·A, x =</translation>
    </message>
    <message>
        <source>Generate or type both key pairs first.</source>
        <translation>Erzeugen Sie zuerst beide Schlüsselpaare oder geben Sie sie ein.</translation>
    </message>
    <message>
        <source>Each side: %1</source>
        <translation>Jede Seite: %1</translation>
    </message>
    <message>
        <source>Both sides hold the same secret.</source>
        <translation>Beide Seiten haben dasselbe Geheimnis.</translation>
    </message>
    <message>
        <source>The two secrets differ.</source>
        <translation>Die beiden Geheimnisse sind verschieden.</translation>
    </message>
    <message>
        <source>Alice computes a·B, x</source>
        <translation>Alice berechnet a·B, x</translation>
    </message>
    <message>
        <source>Bob computes b·A, x</source>
        <translation>Bob berechnet b·A, x</translation>
    </message>
</context>
<context>
    <name>EcdsaLesson</name>
    <message>
        <source>No k signs h=%1 with d=%2: h=%3 instead.</source>
        <translation>Kein k signiert h=%1 mit d=%2: stattdessen h=%3.</translation>
    </message>
    <message>
        <source>k=%1 gives r=x(R) mod n=0, and s would not depend on d: new k=%2.</source>
        <translation>k=%1 ergibt r=x(R) mod n=0, und s hinge nicht von d ab: neues k=%2.</translation>
    </message>
    <message>
        <source>k=%1 gives s=0, which has no inverse w to verify with: new k=%2.</source>
        <translation>k=%1 ergibt s=0, das kein Inverses w zum Verifizieren hat: neues k=%2.</translation>
    </message>
    <message>
        <source>G=(%1,%2)</source>
        <translation>G=(%1,%2)</translation>
    </message>
    <message>
        <source>Subgroup Order n=%1</source>
        <translation>Ordnung von G: n=%1</translation>
    </message>
    <message>
        <source>valid: x(X) mod n = r</source>
        <translation>gültig: x(X) mod n = r</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>ungültig</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;No base point here&lt;br&gt;gives r≠0 for any k!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Hier liefert kein&lt;br&gt;Basispunkt ein r≠0!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>G=</source>
        <translation>G=</translation>
    </message>
    <message>
        <source>Subgroup Order n=</source>
        <translation>Ordnung von G: n=</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;(%1,%2) gives r=0&lt;br&gt;for every k!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;(%1,%2) ergibt r=0&lt;br&gt;für jedes k!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;No k gives s≠0: h+r·d mod n=0&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Kein k ergibt s≠0: h+r·d mod n=0&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;d should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;d muss im Bereich [1,%1] liegen&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;h should be in the range of [0,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;h muss im Bereich [0,%1] liegen&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;k should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;k muss im Bereich [1,%1] liegen&lt;/font&gt;</translation>
    </message>
    <message>
        <source>h changed from %1 to %2 after signing: (r,s) is the signature of h=%1.</source>
        <translation>h wurde nach dem Signieren von %1 in %2 geändert: (r,s) ist die Signatur von h=%1.</translation>
    </message>
    <message>
        <source>X=−R has the x of R</source>
        <translation>X=−R dasselbe x wie R hat</translation>
    </message>
    <message>
        <source>x(X) mod n = r by chance</source>
        <translation>zufällig x(X) mod n = r ist</translation>
    </message>
    <message>
        <source>h+1 would still verify here, because %1; h−1 is used: (r,s) is the signature of h=%2, not of h=%3.</source>
        <translation>Mit h+1 gelänge die Prüfung hier noch, weil %1; daher h−1: (r,s) signiert h=%2, nicht h=%3.</translation>
    </message>
    <message>
        <source>h changed from %1 to %2 after signing, yet it still verifies, because %3 (h−1 would as well).</source>
        <translation>h wurde nach dem Signieren von %1 in %2 geändert, doch die Prüfung gelingt, weil %3 (auch mit h−1).</translation>
    </message>
</context>
<context>
    <name>EcdsaTab</name>
    <message>
        <source>Signer: private key d, public key Q = d·G</source>
        <translation>Unterzeichner: privater Schlüssel d, öffentlicher Schlüssel Q = d·G</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Pay Bob 10 coins</source>
        <translation>Zahle Bob 10 Münzen</translation>
    </message>
    <message>
        <source>the text to sign</source>
        <translation>der zu signierende Text</translation>
    </message>
    <message>
        <source>Nonce:</source>
        <translation>Nonce:</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>RFC 6979</source>
        <translation>RFC 6979</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Vorgegeben:</translation>
    </message>
    <message>
        <source>k in [1, n − 1]</source>
        <translation>k in [1, n − 1]</translation>
    </message>
    <message>
        <source>Low s (s ≤ n/2)</source>
        <translation>Kleines s (s ≤ n/2)</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signieren</translation>
    </message>
    <message>
        <source>k =</source>
        <translation>k =</translation>
    </message>
    <message>
        <source>r =</source>
        <translation>r =</translation>
    </message>
    <message>
        <source>s =</source>
        <translation>s =</translation>
    </message>
    <message>
        <source>Verify any message, r, s and public key</source>
        <translation>Beliebige Nachricht, r, s und öffentlichen Schlüssel verifizieren</translation>
    </message>
    <message>
        <source>the text the signature is for</source>
        <translation>der Text, zu dem die Signatur gehört</translation>
    </message>
    <message>
        <source>Q x =</source>
        <translation>Q x =</translation>
    </message>
    <message>
        <source>Q y =</source>
        <translation>Q y =</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifizieren</translation>
    </message>
    <message>
        <source>w = s⁻¹ =</source>
        <translation>w = s⁻¹ =</translation>
    </message>
    <message>
        <source>u2 = r·w =</source>
        <translation>u2 = r·w =</translation>
    </message>
    <message>
        <source>X = u1·G + u2·Q, x =</source>
        <translation>X = u1·G + u2·Q, x =</translation>
    </message>
    <message>
        <source>y =</source>
        <translation>y =</translation>
    </message>
    <message>
        <source>v = X.x mod n =</source>
        <translation>v = X.x mod n =</translation>
    </message>
    <message>
        <source>Generate or type the signer&apos;s key pair first.</source>
        <translation>Erzeugen Sie zuerst das Schlüsselpaar des Unterzeichners oder geben Sie es ein.</translation>
    </message>
    <message>
        <source>Nonce</source>
        <translation>Nonce</translation>
    </message>
    <message>
        <source>s was above n/2 and is replaced by n − s.</source>
        <translation>s lag über n/2 und wird durch n − s ersetzt.</translation>
    </message>
    <message>
        <source>r</source>
        <translation>r</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Q x</source>
        <translation>Q x</translation>
    </message>
    <message>
        <source>Q y</source>
        <translation>Q y</translation>
    </message>
    <message>
        <source>Public key</source>
        <translation>Öffentlicher Schlüssel</translation>
    </message>
    <message>
        <source>Invalid: r lies outside [1, n − 1].</source>
        <translation>Ungültig: r liegt außerhalb von [1, n − 1].</translation>
    </message>
    <message>
        <source>Invalid: s lies outside [1, n − 1].</source>
        <translation>Ungültig: s liegt außerhalb von [1, n − 1].</translation>
    </message>
    <message>
        <source>Invalid: X is the point at infinity.</source>
        <translation>Ungültig: X ist der Punkt im Unendlichen.</translation>
    </message>
    <message>
        <source>Valid: v = r.</source>
        <translation>Gültig: v = r.</translation>
    </message>
    <message>
        <source>Invalid: v ≠ r.</source>
        <translation>Ungültig: v ≠ r.</translation>
    </message>
    <message>
        <source>Sign with the nonce of the last signature, the mistake the Weaknesses tab turns into the private key</source>
        <translation>Mit der Nonce der letzten Signatur signieren, der Fehler, den der Reiter Schwachstellen in den privaten Schlüssel verwandelt</translation>
    </message>
    <message>
        <source>Reuse the last nonce</source>
        <translation>Nonce wiederverwenden</translation>
    </message>
    <message>
        <source>Sign once first: there is no last nonce to reuse.</source>
        <translation>Signieren Sie zuerst einmal: Es gibt noch keine letzte Nonce.</translation>
    </message>
    <message>
        <source>The same nonce as the last signature, so the same r: the Weaknesses tab finds the key.</source>
        <translation>Dieselbe Nonce wie bei der letzten Signatur, also dasselbe r: Der Reiter Schwachstellen findet den Schlüssel.</translation>
    </message>
    <message>
        <source>Sign: r = (k·G).x mod n, s = k⁻¹(h + r·d) mod n</source>
        <translation>Signieren: r = (k·G).x mod n, s = k⁻¹(h + r·d) mod n</translation>
    </message>
    <message>
        <source>h =</source>
        <translation>h =</translation>
    </message>
    <message>
        <source>u1 = h·w =</source>
        <translation>u1 = h·w =</translation>
    </message>
    <message>
        <source>h = %1 =</source>
        <translation>h = %1 =</translation>
    </message>
    <message>
        <source>Type the message as bytes in hexadecimal, two digits a byte, for test vectors that are not text</source>
        <translation>Die Nachricht als Bytes in Hexadezimal eingeben, zwei Ziffern je Byte, für Testvektoren, die kein Text sind</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Nachricht: %1</translation>
    </message>
    <message>
        <source>These bytes are no text: the message stays in hexadecimal.</source>
        <translation>Diese Bytes sind kein Text: Die Nachricht bleibt hexadezimal.</translation>
    </message>
    <message>
        <source>not hexadecimal bytes: two hex digits a byte.</source>
        <translation>keine hexadezimalen Bytes: zwei Hex-Ziffern je Byte.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Given nonce</source>
        <translation>Vorgegebene Nonce</translation>
    </message>
    <message>
        <source>Message to verify</source>
        <translation>Zu prüfende Nachricht</translation>
    </message>
    <message>
        <source>r to verify</source>
        <translation>Zu prüfendes r</translation>
    </message>
    <message>
        <source>s to verify</source>
        <translation>Zu prüfendes s</translation>
    </message>
    <message>
        <source>Public key x to verify</source>
        <translation>Zu prüfender öffentlicher Schlüssel x</translation>
    </message>
    <message>
        <source>Public key y to verify</source>
        <translation>Zu prüfender öffentlicher Schlüssel y</translation>
    </message>
</context>
<context>
    <name>EddsaLesson</name>
    <message>
        <source>hello</source>
        <translation>hallo</translation>
    </message>
    <message>
        <source>pay Bob 5</source>
        <translation>zahle Bob 5</translation>
    </message>
    <message>
        <source>meet at noon</source>
        <translation>mittags treffen</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>No subgroup of prime order&lt;br&gt;to take B from</source>
        <translation>Keine Untergruppe primer&lt;br&gt;Ordnung für B</translation>
    </message>
    <message>
        <source>h: SHA-512 of &quot;x,y,x,y,M&quot; for R, A and M, read as RFC 8032 does, mod ℓ. Ed25519 also derives r from its key and M.</source>
        <translation>h: SHA-512 von „x,y,x,y,M“ für R, A und M, gelesen wie in RFC 8032, mod ℓ. Ed25519 leitet auch r aus Schlüssel und M ab.</translation>
    </message>
    <message>
        <source>B=(%1,%2)</source>
        <translation>B=(%1,%2)</translation>
    </message>
    <message>
        <source>Subgroup Order ℓ=%1</source>
        <translation>Ordnung von B: ℓ=%1</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;green&apos;&gt;valid: SB = R + hA&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;green&apos;&gt;gültig: SB = R + hA&lt;/font&gt;</translation>
    </message>
    <message>
        <source>invalid: SB ≠ R + hA</source>
        <translation>ungültig: SB ≠ R + hA</translation>
    </message>
    <message>
        <source>B=</source>
        <translation>B=</translation>
    </message>
    <message>
        <source>Subgroup Order ℓ=</source>
        <translation>Ordnung von B: ℓ=</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;s should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;s muss im Bereich [1,%1] liegen&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;r should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;r muss im Bereich [1,%1] liegen&lt;/font&gt;</translation>
    </message>
    <message>
        <source>M changed to &quot;%1&quot; after signing, yet its h is still %2: with ℓ this small two messages can share their h.</source>
        <translation>M nach dem Signieren zu „%1“ geändert, doch sein h ist weiter %2: Bei so kleinem ℓ können zwei Nachrichten dasselbe h haben.</translation>
    </message>
    <message>
        <source>M changed to &quot;%1&quot; after signing: the verifier&apos;s h is %2, not the signer&apos;s %3.</source>
        <translation>M nach dem Signieren zu „%1“ geändert: Das h der Prüfung ist %2, nicht das %3 der Signatur.</translation>
    </message>
    <message>
        <source>Choose Edwards in the&lt;br&gt;Finite Field mode</source>
        <translation>Wählen Sie Edwards im&lt;br&gt;Modus Endlicher Körper</translation>
    </message>
</context>
<context>
    <name>EddsaTab</name>
    <message>
        <source>Curve:</source>
        <translation>Kurve:</translation>
    </message>
    <message>
        <source>The Edwards curve and the hash of the signature scheme</source>
        <translation>Die Edwards-Kurve und die Hashfunktion des Signaturverfahrens</translation>
    </message>
    <message>
        <source>Ed25519 (Edwards25519, SHA-512)</source>
        <translation>Ed25519 (Edwards25519, SHA-512)</translation>
    </message>
    <message>
        <source>Ed448 (Edwards448, SHAKE256)</source>
        <translation>Ed448 (Edwards448, SHAKE256)</translation>
    </message>
    <message>
        <source>Key pair</source>
        <translation>Schlüsselpaar</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Privater Schlüssel:</translation>
    </message>
    <message>
        <source>Bytes in hex, as RFC 8032 and raw keys write them; Return expands it</source>
        <translation>Bytes in Hexadezimal, wie RFC 8032 und Rohschlüssel sie schreiben; die Eingabetaste expandiert ihn</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>A random private key from the system&apos;s generator</source>
        <translation>Ein zufälliger privater Schlüssel vom Zufallsgenerator des Systems</translation>
    </message>
    <message>
        <source>Bytes in hex, as RFC 8032 and raw keys write them</source>
        <translation>Bytes in Hexadezimal, wie RFC 8032 und Rohschlüssel sie schreiben</translation>
    </message>
    <message>
        <source>s = first half, clamped:</source>
        <translation>s = erste Hälfte, geklemmt:</translation>
    </message>
    <message>
        <source>The secret scalar: the low bits cleared, the top bit set</source>
        <translation>Der geheime Skalar: die untersten Bits gelöscht, das oberste gesetzt</translation>
    </message>
    <message>
        <source>prefix = second half:</source>
        <translation>Präfix = zweite Hälfte:</translation>
    </message>
    <message>
        <source>Makes the nonce r together with the message</source>
        <translation>Ergibt zusammen mit der Nachricht die Nonce r</translation>
    </message>
    <message>
        <source>Public key A = s·B:</source>
        <translation>Öffentlicher Schlüssel A = s·B:</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signieren</translation>
    </message>
    <message>
        <source>Message M:</source>
        <translation>Nachricht M:</translation>
    </message>
    <message>
        <source>The message to sign, as text, or as hex bytes when Hex is ticked</source>
        <translation>Die zu signierende Nachricht, als Text oder, wenn Hex angekreuzt ist, als Bytes in Hexadezimal</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Read both messages as hex bytes, for binary test vectors</source>
        <translation>Beide Nachrichten als Bytes in Hexadezimal lesen, für binäre Testvektoren</translation>
    </message>
    <message>
        <source>Context:</source>
        <translation>Kontext:</translation>
    </message>
    <message>
        <source>Ed448&apos;s context string, at most 255 bytes; empty for none</source>
        <translation>Der Kontext von Ed448, höchstens 255 Bytes; leer für keinen</translation>
    </message>
    <message>
        <source>Sign M with the key pair above</source>
        <translation>M mit dem Schlüsselpaar oben signieren</translation>
    </message>
    <message>
        <source>The nonce, made from the key&apos;s prefix and the message: no random number needed</source>
        <translation>Die Nonce, aus dem Präfix des Schlüssels und der Nachricht gebildet: keine Zufallszahl nötig</translation>
    </message>
    <message>
        <source>R = r·B:</source>
        <translation>R = r·B:</translation>
    </message>
    <message>
        <source>The challenge h, the RFC&apos;s k</source>
        <translation>Die Challenge h, im RFC k genannt</translation>
    </message>
    <message>
        <source>S = (r + h·s) mod L:</source>
        <translation>S = (r + h·s) mod L:</translation>
    </message>
    <message>
        <source>Signature R ‖ S:</source>
        <translation>Signatur R ‖ S:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifizieren</translation>
    </message>
    <message>
        <source>Public key A:</source>
        <translation>Öffentlicher Schlüssel A:</translation>
    </message>
    <message>
        <source>The message the signature is checked against; change one character and it fails</source>
        <translation>Die Nachricht, gegen die die Signatur geprüft wird; ändern Sie ein Zeichen, und die Prüfung schlägt fehl</translation>
    </message>
    <message>
        <source>Check S·B = R + h·A</source>
        <translation>S·B = R + h·A prüfen</translation>
    </message>
    <message>
        <source>h =</source>
        <translation>h =</translation>
    </message>
    <message>
        <source>S·B =</source>
        <translation>S·B =</translation>
    </message>
    <message>
        <source>R + h·A =</source>
        <translation>R + h·A =</translation>
    </message>
    <message>
        <source>−x² + y² = 1 + d·x²·y² over F_p, p = 2²⁵⁵ − 19, d = −121665/121666</source>
        <translation>−x² + y² = 1 + d·x²·y² über F_p, p = 2²⁵⁵ − 19, d = −121665/121666</translation>
    </message>
    <message>
        <source>x² + y² = 1 − 39081·x²·y² over F_p, p = 2⁴⁴⁸ − 2²²⁴ − 1</source>
        <translation>x² + y² = 1 − 39081·x²·y² über F_p, p = 2⁴⁴⁸ − 2²²⁴ − 1</translation>
    </message>
    <message>
        <source>%1(private key):</source>
        <translation>%1(privater Schlüssel):</translation>
    </message>
    <message>
        <source>r = H(prefix ‖ M) mod L:</source>
        <translation>r = H(Präfix ‖ M) mod L:</translation>
    </message>
    <message>
        <source>r = H(dom4 ‖ prefix ‖ M) mod L:</source>
        <translation>r = H(dom4 ‖ Präfix ‖ M) mod L:</translation>
    </message>
    <message>
        <source>h = H(R ‖ A ‖ M) mod L:</source>
        <translation>h = H(R ‖ A ‖ M) mod L:</translation>
    </message>
    <message>
        <source>h = H(dom4 ‖ R ‖ A ‖ M) mod L:</source>
        <translation>h = H(dom4 ‖ R ‖ A ‖ M) mod L:</translation>
    </message>
    <message>
        <source>Generate a key pair, or type a private key and press Return.</source>
        <translation>Erzeugen Sie ein Schlüsselpaar, oder geben Sie einen privaten Schlüssel ein und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>The message is not hex bytes.</source>
        <translation>Die Nachricht besteht nicht aus Bytes in Hexadezimal.</translation>
    </message>
    <message>
        <source>Public key: %1</source>
        <translation>Öffentlicher Schlüssel: %1</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Signatur: %1</translation>
    </message>
    <message>
        <source>Valid: S·B = R + h·A.</source>
        <translation>Gültig: S·B = R + h·A.</translation>
    </message>
    <message>
        <source>Invalid: S is not below L. S + L would pass the equation too, so it is refused.</source>
        <translation>Ungültig: S ist nicht kleiner als L. Auch S + L erfüllte die Gleichung, deshalb wird es abgelehnt.</translation>
    </message>
    <message>
        <source>Invalid: R is not a point of the curve.</source>
        <translation>Ungültig: R ist kein Punkt der Kurve.</translation>
    </message>
    <message>
        <source>Invalid: S·B ≠ R + h·A.</source>
        <translation>Ungültig: S·B ≠ R + h·A.</translation>
    </message>
</context>
<context>
    <name>ElGamalLesson</name>
    <message>
        <source>P=(%1,%2)</source>
        <translation>P=(%1,%2)</translation>
    </message>
    <message>
        <source>Subgroup Order:%1</source>
        <translation>Ordnung von P: %1</translation>
    </message>
    <message>
        <source>Q=dP=</source>
        <translation>Q=dP=</translation>
    </message>
    <message>
        <source>M=(%1,%2)</source>
        <translation>M=(%1,%2)</translation>
    </message>
    <message>
        <source>C1=kP=</source>
        <translation>C1=kP=</translation>
    </message>
    <message>
        <source>kQ=</source>
        <translation>kQ=</translation>
    </message>
    <message>
        <source>C2=M+kQ=</source>
        <translation>C2=M+kQ=</translation>
    </message>
    <message>
        <source>C1=(%1,%2)</source>
        <translation>C1=(%1,%2)</translation>
    </message>
    <message>
        <source>C2=0</source>
        <translation>C2=0</translation>
    </message>
    <message>
        <source>C2=(%1,%2)</source>
        <translation>C2=(%1,%2)</translation>
    </message>
    <message>
        <source>d=%1</source>
        <translation>d=%1</translation>
    </message>
    <message>
        <source>dC1=</source>
        <translation>dC1=</translation>
    </message>
    <message>
        <source>-dC1=</source>
        <translation>-dC1=</translation>
    </message>
    <message>
        <source>M=C2-dC1=</source>
        <translation>M=C2-dC1=</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;k should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;k muss im Bereich [1,%1] liegen&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;d should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;d muss im Bereich [1,%1] liegen&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>EncryptWindow</name>
    <message>
        <source>Encryption &amp; Decryption</source>
        <translation>Ver- und Entschlüsselung</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Please finish this practice first!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Bitte beenden Sie zuerst diese Übung!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Q = dP: P added to itself d times, the public key that anyone may know</source>
        <translation>Q = dP: P d-mal zu sich selbst addiert, der öffentliche Schlüssel, den jeder kennen darf</translation>
    </message>
    <message>
        <source>C1 = kP: the first half of the ciphertext</source>
        <translation>C1 = kP: die erste Hälfte des Geheimtexts</translation>
    </message>
    <message>
        <source>kQ: Q added to itself k times, the mask laid over M</source>
        <translation>kQ: Q k-mal zu sich selbst addiert, die Maske, die über M gelegt wird</translation>
    </message>
    <message>
        <source>C2 = M + kQ: the second half of the ciphertext, M under its mask</source>
        <translation>C2 = M + kQ: die zweite Hälfte des Geheimtexts, M unter seiner Maske</translation>
    </message>
    <message>
        <source>dC1: C1 added to itself d times, the same point as kQ, since dkP = kdP</source>
        <translation>dC1: C1 d-mal zu sich selbst addiert, derselbe Punkt wie kQ, da dkP = kdP</translation>
    </message>
    <message>
        <source>−dC1: dC1 with its y negated mod p</source>
        <translation>−dC1: dC1 mit negiertem y mod p</translation>
    </message>
    <message>
        <source>M = C2 + (−dC1): the message point back</source>
        <translation>M = C2 + (−dC1): der zurückgewonnene Nachrichtenpunkt</translation>
    </message>
    <message>
        <source>A = aP: Alice&apos;s public point, which she sends to Bob</source>
        <translation>A = aP: Alices öffentlicher Punkt, den sie an Bob schickt</translation>
    </message>
    <message>
        <source>B = bP: Bob&apos;s public point, which he sends to Alice</source>
        <translation>B = bP: Bobs öffentlicher Punkt, den er an Alice schickt</translation>
    </message>
    <message>
        <source>S = aB: the shared point as Alice works it out, from Bob&apos;s B and her a</source>
        <translation>S = aB: der gemeinsame Punkt, wie Alice ihn aus Bobs B und ihrem a berechnet</translation>
    </message>
    <message>
        <source>S = bA: the shared point as Bob works it out, from Alice&apos;s A and his b</source>
        <translation>S = bA: der gemeinsame Punkt, wie Bob ihn aus Alices A und seinem b berechnet</translation>
    </message>
    <message>
        <source>Q = dG: the signer&apos;s public key, with which anyone can verify</source>
        <translation>Q = dG: der öffentliche Schlüssel des Unterzeichners, mit dem jeder verifizieren kann</translation>
    </message>
    <message>
        <source>R = kG: the point of the nonce, whose x gives r</source>
        <translation>R = kG: der Punkt der Nonce, dessen x r ergibt</translation>
    </message>
    <message>
        <source>X = u1·G + u2·Q: the signature passes when x(X) mod n equals r</source>
        <translation>X = u1·G + u2·Q: Die Signatur ist gültig, wenn x(X) mod n gleich r ist</translation>
    </message>
    <message>
        <source>A = sB: the signer&apos;s public key, with which anyone can verify</source>
        <translation>A = sB: der öffentliche Schlüssel, mit dem jeder prüfen kann</translation>
    </message>
    <message>
        <source>R = rB: the point of the nonce, half of the signature</source>
        <translation>R = rB: der Punkt der Nonce, die eine Hälfte der Signatur</translation>
    </message>
    <message>
        <source>S·B: B added to itself S times</source>
        <translation>S·B: B S-mal zu sich selbst addiert</translation>
    </message>
    <message>
        <source>h·A: the public key added to itself h times</source>
        <translation>h·A: der öffentliche Schlüssel h-mal zu sich selbst addiert</translation>
    </message>
    <message>
        <source>R + h·A: the signature passes when it is S·B</source>
        <translation>R + h·A: Die Signatur gilt, wenn dies S·B ist</translation>
    </message>
</context>
<context>
    <name>ExerciseSheetDialog</name>
    <message>
        <source>Exercise Sheet</source>
        <translation>Übungsblatt</translation>
    </message>
    <message>
        <source>Kinds of exercise</source>
        <translation>Aufgabenarten</translation>
    </message>
    <message>
        <source>Exercises:</source>
        <translation>Aufgaben:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Startwert:</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>The same seed gives the same sheet; it is printed on the sheet.</source>
        <translation>Derselbe Startwert ergibt dasselbe Blatt; er steht auf dem Blatt.</translation>
    </message>
    <message>
        <source>PDF, to print</source>
        <translation>PDF, zum Drucken</translation>
    </message>
    <message>
        <source>HTML, to print or put online</source>
        <translation>HTML, zum Drucken oder fürs Netz</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen …</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Exercises on the curve %1 over F&lt;sub&gt;%2&lt;/sub&gt; (a = %3, b = %4, p = %5).</source>
        <translation>Aufgaben zur Kurve %1 über F&lt;sub&gt;%2&lt;/sub&gt; (a = %3, b = %4, p = %5).</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>%1-Dateien (*.%2)</translation>
    </message>
    <message>
        <source>Save Exercise Sheet</source>
        <translation>Übungsblatt speichern</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to 4294967295.</source>
        <translation>Der Startwert ist eine ganze Zahl von 0 bis 4294967295.</translation>
    </message>
    <message>
        <source>No sheet can be made of these choices on this curve.</source>
        <translation>Aus dieser Auswahl lässt sich auf dieser Kurve kein Blatt erstellen.</translation>
    </message>
    <message>
        <source>%1 exists already. Press Save again to replace it.</source>
        <translation>%1 existiert bereits. Drücken Sie noch einmal Speichern, um die Datei zu ersetzen.</translation>
    </message>
    <message>
        <source>Saving one exercise to %1…</source>
        <translation>Eine Aufgabe wird in %1 gespeichert …</translation>
    </message>
    <message>
        <source>Saving %1 exercises to %2…</source>
        <translation>%1 Aufgaben werden in %2 gespeichert …</translation>
    </message>
    <message>
        <source>Saved one exercise to %1.</source>
        <translation>Eine Aufgabe in %1 gespeichert.</translation>
    </message>
    <message>
        <source>Saved %1 exercises to %2.</source>
        <translation>%1 Aufgaben in %2 gespeichert.</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Lösungen:</translation>
    </message>
    <message>
        <source>In a file of its own</source>
        <translation>In einer eigenen Datei</translation>
    </message>
    <message>
        <source>On pages after the exercises</source>
        <translation>Auf Seiten nach den Aufgaben</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Saved one exercise to %1 and its answer key to %2.</source>
        <translation>Eine Aufgabe in %1 und ihre Lösung in %2 gespeichert.</translation>
    </message>
    <message>
        <source>Saved %1 exercises to %2 and their answer key to %3.</source>
        <translation>%1 Aufgaben in %2 und ihre Lösungen in %3 gespeichert.</translation>
    </message>
    <message>
        <source>%1 and %2 exist already. Press Save again to replace them.</source>
        <translation>%1 und %2 existieren bereits. Drücken Sie noch einmal Speichern, um die Dateien zu ersetzen.</translation>
    </message>
    <message>
        <source>Print the sheet and its answer key, as the PDF shows them</source>
        <translation>Das Blatt mit seinen Lösungen drucken, wie das PDF sie zeigt</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Printed one exercise.</source>
        <translation>Eine Aufgabe gedruckt.</translation>
    </message>
    <message>
        <source>Printed %1 exercises.</source>
        <translation>%1 Aufgaben gedruckt.</translation>
    </message>
    <message>
        <source>Exercise sheet</source>
        <translation>Übungsblatt</translation>
    </message>
    <message>
        <source>Moodle XML, every step graded (Cloze)</source>
        <translation>Moodle-XML, jeder Schritt bewertet (Lückentext)</translation>
    </message>
    <message>
        <source>Moodle XML, the result only (short answer)</source>
        <translation>Moodle-XML, nur das Ergebnis (Kurzantwort)</translation>
    </message>
</context>
<context>
    <name>FieldTables</name>
    <message>
        <source>1/p</source>
        <translation>1/p</translation>
    </message>
    <message>
        <source>-p</source>
        <translation>-p</translation>
    </message>
</context>
<context>
    <name>FormChooser</name>
    <message>
        <source>Curve form</source>
        <translation>Kurvenform</translation>
    </message>
    <message>
        <source>Show the curve as y² = x³ + ax + b, By² = x³ + Ax² + x or ax² + y² = 1 + dx²y²: the same group where the curve has a model in that form</source>
        <translation>Die Kurve als y² = x³ + ax + b, By² = x³ + Ax² + x oder ax² + y² = 1 + dx²y² zeigen: dieselbe Gruppe, wo die Kurve ein Modell in dieser Form hat</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>A of By² = x³ + Ax² + x; Return shows the curve</source>
        <translation>A von By² = x³ + Ax² + x; die Eingabetaste zeigt die Kurve</translation>
    </message>
    <message>
        <source>B of By² = x³ + Ax² + x, not 0; Return shows the curve</source>
        <translation>B von By² = x³ + Ax² + x, nicht 0; die Eingabetaste zeigt die Kurve</translation>
    </message>
    <message>
        <source>a:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>d:</translation>
    </message>
    <message>
        <source>a of ax² + y² = 1 + dx²y², a square; Return shows the curve</source>
        <translation>a von ax² + y² = 1 + dx²y², ein Quadrat; die Eingabetaste zeigt die Kurve</translation>
    </message>
    <message>
        <source>d of ax² + y² = 1 + dx²y², no square; Return shows the curve</source>
        <translation>d von ax² + y² = 1 + dx²y², kein Quadrat; die Eingabetaste zeigt die Kurve</translation>
    </message>
    <message>
        <source>b:</source>
        <translation>b:</translation>
    </message>
    <message>
        <source>a of y² = x³ + ax + b; Return shows the curve</source>
        <translation>a von y² = x³ + ax + b; die Eingabetaste zeigt die Kurve</translation>
    </message>
    <message>
        <source>b of y² = x³ + ax + b; Return shows the curve</source>
        <translation>b von y² = x³ + ax + b; die Eingabetaste zeigt die Kurve</translation>
    </message>
    <message>
        <source>Coefficient %1</source>
        <translation>Koeffizient %1</translation>
    </message>
    <message>
        <source>No %1 model (%2); shown: %3</source>
        <translation>Kein %1-Modell (%2); stattdessen: %3</translation>
    </message>
</context>
<context>
    <name>FormNames</name>
    <message>
        <source>Montgomery</source>
        <translation>Montgomery</translation>
    </message>
    <message>
        <source>Edwards</source>
        <translation>Edwards</translation>
    </message>
    <message>
        <source>Weierstrass</source>
        <translation>Weierstraß</translation>
    </message>
    <message>
        <source>no point of order 2</source>
        <translation>kein Punkt der Ordnung 2</translation>
    </message>
    <message>
        <source>3α² + a no square at (α, 0)</source>
        <translation>3α² + a kein Quadrat bei (α, 0)</translation>
    </message>
    <message>
        <source>three points of order 2</source>
        <translation>drei Punkte der Ordnung 2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kelvane Help</source>
        <translation>Kelvane-Hilfe</translation>
    </message>
    <message>
        <source>Back to the page you read before</source>
        <translation>Zurück zur zuvor gelesenen Seite</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>The guide to the Tables mode</source>
        <translation>Die Anleitung zum Modus Tabellen</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>The guide to the Curves mode</source>
        <translation>Die Anleitung zum Modus Kurven</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>The guide to the Finite Field mode, the Detail Computation and the encryption lessons</source>
        <translation>Die Anleitung zum Modus Endlicher Körper, zur Detailrechnung und zu den Lektionen zur Verschlüsselung</translation>
    </message>
    <message>
        <source>Finite Field</source>
        <translation>Endlicher Körper</translation>
    </message>
    <message>
        <source>The guide to the Large Curves window: arithmetic, ECDH and ECDSA on the standard curves, and the attack lab</source>
        <translation>Die Anleitung zum Fenster „Große Kurven“: Arithmetik, ECDH und ECDSA auf den Standardkurven und das Angriffslabor</translation>
    </message>
    <message>
        <source>Large Curves</source>
        <translation>Große Kurven</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
</context>
<context>
    <name>InvalidCurvePage</name>
    <message>
        <source>Invalid curves and twists: a server that never checks the point</source>
        <translation>Ungültige Kurven und Twists: ein Server, der den Punkt nie prüft</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What went wrong:&lt;/b&gt; the formulas for P + Q and 2P never use b, so a server that multiplies any point it is sent by its key d also multiplies points of other curves y² = x³ + ax + b′. An attacker picks points of small order q there, and each answer gives d mod q; the Chinese remainder theorem gives d. An x-only ladder does the same for any x: an x whose x³ + ax + b is not a square is a point of the twist, whose order may be smooth.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How standards prevent it:&lt;/b&gt; SEC 1 and NIST SP 800-56A validate every public key received (on the curve, not O, in the subgroup); X25519 chooses a curve whose twist is as secure as the curve itself (RFC 7748).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Was schiefging:&lt;/b&gt; Die Formeln für P + Q und 2P benutzen b nie, also multipliziert ein Server, der jeden erhaltenen Punkt mit seinem Schlüssel d multipliziert, auch Punkte anderer Kurven y² = x³ + ax + b′. Ein Angreifer wählt dort Punkte kleiner Ordnung q, und jede Antwort verrät d mod q; der chinesische Restsatz liefert d. Eine Leiter nur auf x tut dasselbe für jedes x: Ein x, für das x³ + ax + b kein Quadrat ist, ist ein Punkt des Twists, dessen Ordnung glatt sein kann.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Wie die Standards es verhindern:&lt;/b&gt; SEC 1 und NIST SP 800-56A prüfen jeden empfangenen öffentlichen Schlüssel (auf der Kurve, nicht O, in der Untergruppe); X25519 wählt eine Kurve, deren Twist so sicher ist wie die Kurve selbst (RFC 7748).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The size of the server&apos;s prime p</source>
        <translation>Die Größe der Primzahl p des Servers</translation>
    </message>
    <message>
        <source>multiplies any point</source>
        <translation>multipliziert jeden Punkt</translation>
    </message>
    <message>
        <source>checks every point</source>
        <translation>prüft jeden Punkt</translation>
    </message>
    <message>
        <source>Whether the server validates the points it is sent</source>
        <translation>Ob der Server die erhaltenen Punkte prüft</translation>
    </message>
    <message>
        <source>points of other curves</source>
        <translation>Punkten anderer Kurven</translation>
    </message>
    <message>
        <source>x of the twist, on an x-only ladder</source>
        <translation>x des Twists, gegen eine Leiter nur auf x</translation>
    </message>
    <message>
        <source>Points on y² = x³ + ax + b′ for ECDH with full points, or x-coordinates of the twist for a server that keeps only x</source>
        <translation>Punkte auf y² = x³ + ax + b′ für ECDH mit ganzen Punkten, oder x-Koordinaten des Twists für einen Server, der nur x verwendet</translation>
    </message>
    <message>
        <source>Bits of p:</source>
        <translation>Bit von p:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Attack with:</source>
        <translation>Angriff mit:</translation>
    </message>
    <message>
        <source>No key: the server checks its points and refused every one.</source>
        <translation>Kein Schlüssel: Der Server prüft seine Punkte und hat jeden abgelehnt.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>No key: the answers did not give all of d.</source>
        <translation>Kein Schlüssel: Die Antworten ergaben nicht ganz d.</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>G = %1 of prime order n = %2; the server&apos;s public key d·G = %3</source>
        <translation>G = %1 mit Primzahlordnung n = %2; der öffentliche Schlüssel des Servers d·G = %3</translation>
    </message>
    <message>
        <source>The twist has %1 points.</source>
        <translation>Der Twist hat %1 Punkte.</translation>
    </message>
    <message>
        <source>Sent x = %1 (a twist point of order %2): refused, not on the curve.</source>
        <translation>Gesendet x = %1 (ein Punkt des Twists der Ordnung %2): abgelehnt, nicht auf der Kurve.</translation>
    </message>
    <message>
        <source>Sent x = %1 (a twist point of order %2): answer x = %3, so d ≡ ±%4 (mod %2).</source>
        <translation>Gesendet x = %1 (ein Punkt des Twists der Ordnung %2): Antwort x = %3, also d ≡ ±%4 (mod %2).</translation>
    </message>
    <message>
        <source>%1 sign choices tried against the public key: d = %2, the server&apos;s key.</source>
        <translation>%1 Vorzeichenwahlen am öffentlichen Schlüssel geprüft: d = %2, der Schlüssel des Servers.</translation>
    </message>
    <message>
        <source>Sent %1 of order %2 on b′ = %3: refused, not on the server&apos;s curve.</source>
        <translation>Gesendet %1 der Ordnung %2 auf b′ = %3: abgelehnt, nicht auf der Kurve des Servers.</translation>
    </message>
    <message>
        <source>Sent %1 of order %2 on b′ = %3 (%4 points): answer %5, so d ≡ %6 (mod %2).</source>
        <translation>Gesendet %1 der Ordnung %2 auf b′ = %3 (%4 Punkte): Antwort %5, also d ≡ %6 (mod %2).</translation>
    </message>
    <message>
        <source>Chinese remainder theorem modulo %1: d = %2, the server&apos;s key.</source>
        <translation>Chinesischer Restsatz modulo %1: d = %2, der Schlüssel des Servers.</translation>
    </message>
</context>
<context>
    <name>KelvaneClass</name>
    <message>
        <source>Kelvane</source>
        <translation>Kelvane</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Kelvane &amp;Help</source>
        <translation>Kelvane-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Open the guide to the mode you are in</source>
        <translation>Die Anleitung zum aktuellen Modus öffnen</translation>
    </message>
    <message>
        <source>&amp;About Kelvane</source>
        <translation>Ü&amp;ber Kelvane</translation>
    </message>
    <message>
        <source>The version and licence of Kelvane and what it is for</source>
        <translation>Version und Lizenz von Kelvane und wozu es dient</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Bild speichern …</translation>
    </message>
    <message>
        <source>Save the picture of this mode as PNG, SVG or PDF</source>
        <translation>Das Bild dieses Modus als PNG, SVG oder PDF speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Copy the picture of this mode to the clipboard</source>
        <translation>Das Bild dieses Modus in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Save Tables…</source>
        <translation>Tafeln speichern …</translation>
    </message>
    <message>
        <source>Save the addition, multiplication and inverse tables as CSV or LaTeX</source>
        <translation>Die Additions-, Multiplikations- und Inversentafel als CSV oder LaTeX speichern</translation>
    </message>
    <message>
        <source>Exercise Sheet…</source>
        <translation>Übungsblatt …</translation>
    </message>
    <message>
        <source>Make a printable sheet of exercises with its answer key for the committed curve</source>
        <translation>Ein druckbares Übungsblatt mit Lösungen zur übernommenen Kurve erstellen</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken …</translation>
    </message>
    <message>
        <source>Print the picture of this mode, as Save Picture saves it</source>
        <translation>Das Bild dieses Modus drucken, wie „Bild speichern“ es speichert</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Druckvorschau …</translation>
    </message>
    <message>
        <source>See the pages that Print makes before printing them</source>
        <translation>Die Seiten, die „Drucken“ ergibt, vor dem Drucken ansehen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Close every window of Kelvane and end it</source>
        <translation>Alle Fenster von Kelvane schließen und das Programm beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
</context>
<context>
    <name>KeyBytes</name>
    <message>
        <source>Type %1 hex digits (%2 bytes).</source>
        <translation>Geben Sie %1 Hexadezimalziffern ein (%2 Bytes).</translation>
    </message>
</context>
<context>
    <name>KeyPairBox</name>
    <message>
        <source>Key pair</source>
        <translation>Schlüsselpaar</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Privater Schlüssel:</translation>
    </message>
    <message>
        <source>d in [1, n − 1], decimal or 0x-hex; Enter computes the public key</source>
        <translation>d in [1, n − 1], dezimal oder 0x-hex; die Eingabetaste berechnet den öffentlichen Schlüssel</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Public key x:</source>
        <translation>Öffentlicher Schlüssel x:</translation>
    </message>
    <message>
        <source>Public key y:</source>
        <translation>Öffentlicher Schlüssel y:</translation>
    </message>
    <message>
        <source>Compressed:</source>
        <translation>Komprimiert:</translation>
    </message>
    <message>
        <source>SEC 1 bytes in hex: 02 or 03 for an even or odd y, then x</source>
        <translation>SEC-1-Bytes hexadezimal: 02 oder 03 für ein gerades oder ungerades y, dann x</translation>
    </message>
    <message>
        <source>Uncompressed:</source>
        <translation>Unkomprimiert:</translation>
    </message>
    <message>
        <source>SEC 1 bytes in hex: 04, then x and y</source>
        <translation>SEC-1-Bytes hexadezimal: 04, dann x und y</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Privater Schlüssel</translation>
    </message>
    <message>
        <source>Public key x</source>
        <translation>Öffentlicher Schlüssel x</translation>
    </message>
    <message>
        <source>Public key y</source>
        <translation>Öffentlicher Schlüssel y</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>Unkomprimiert</translation>
    </message>
</context>
<context>
    <name>LadderLesson</name>
    <message>
        <source>Why: a doubling and an addition differ in time and power. Double-and-add adds only for the 1 bits, which spells k out; the ladder does both for every bit.</source>
        <translation>Warum: Verdopplung und Addition brauchen verschieden viel Zeit und Strom. Double-and-Add addiert nur bei 1-Bits und verrät so k; die Leiter tut beides bei jedem Bit.</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;No point of order 3 or more here&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Hier kein Punkt der Ordnung 3 oder mehr&lt;/font&gt;</translation>
    </message>
    <message>
        <source>P=(%1,%2)</source>
        <translation>P=(%1,%2)</translation>
    </message>
    <message>
        <source>Order of P=%1</source>
        <translation>Ordnung von P: %1</translation>
    </message>
    <message>
        <source>x-only (X : Z)</source>
        <translation>nur x (X : Z)</translation>
    </message>
    <message>
        <source>x-only: Montgomery</source>
        <translation>nur x: Montgomery</translation>
    </message>
    <message>
        <source>D</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>nichts zu tun</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Pick a point other than the neutral element&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Einen anderen Punkt als das neutrale Element wählen&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;k should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;k muss im Bereich [1,%1] liegen&lt;/font&gt;</translation>
    </message>
    <message>
        <source>bit %1/%2 = %3: %4</source>
        <translation>Bit %1/%2 = %3: %4</translation>
    </message>
    <message>
        <source>R₁=R₀+R₁, R₀=2R₀</source>
        <translation>R₁=R₀+R₁, R₀=2R₀</translation>
    </message>
    <message>
        <source>R₀=R₀+R₁, R₁=2R₁</source>
        <translation>R₀=R₀+R₁, R₁=2R₁</translation>
    </message>
    <message>
        <source>Double-and-add of k=%1=%2b: %3, a D for each bit after the first and an A for each 1 among them. The ladder: a doubling and an addition for every bit, %4 of each.</source>
        <translation>Double-and-Add für k=%1=%2b: %3, ein V für jedes Bit nach dem ersten und ein A für jede 1 darunter. Die Leiter: eine Verdopplung und eine Addition für jedes Bit, je %4.</translation>
    </message>
</context>
<context>
    <name>LadderWindow</name>
    <message>
        <source>Montgomery Ladder</source>
        <translation>Montgomery-Leiter</translation>
    </message>
    <message>
        <source>R₀ = mP after this bit, m the bits of k read so far</source>
        <translation>R₀ = mP nach diesem Bit, m die bisher gelesenen Bits von k</translation>
    </message>
    <message>
        <source>R₁ = (m + 1)P after this bit: always R₀ + P</source>
        <translation>R₁ = (m + 1)P nach diesem Bit: immer R₀ + P</translation>
    </message>
    <message>
        <source>R₀ after bit %1</source>
        <translation>R₀ nach Bit %1</translation>
    </message>
    <message>
        <source>R₁ after bit %1</source>
        <translation>R₁ nach Bit %1</translation>
    </message>
</context>
<context>
    <name>LargeCurvesModule</name>
    <message>
        <source>it is not the module of this Kelvane</source>
        <translation>es ist nicht das Modul dieses Kelvane</translation>
    </message>
    <message>
        <source>The Large Curves window cannot be opened: its module %1 does not load (%2). Installing Kelvane again should mend it.</source>
        <translation>Das Fenster „Große Kurven“ kann nicht geöffnet werden: Sein Modul %1 lässt sich nicht laden (%2). Eine erneute Installation von Kelvane sollte das beheben.</translation>
    </message>
    <message>
        <source>The Large Curves window cannot be opened: its module is not installed. Kelvane looked for it as %1. Installing Kelvane again should mend it.</source>
        <translation>Das Fenster „Große Kurven“ kann nicht geöffnet werden: Sein Modul ist nicht installiert. Kelvane hat es als %1 gesucht. Eine erneute Installation von Kelvane sollte das beheben.</translation>
    </message>
</context>
<context>
    <name>LargeCurvesWindow</name>
    <message>
        <source>Large Curves</source>
        <translation>Große Kurven</translation>
    </message>
    <message>
        <source>Curve:</source>
        <translation>Kurve:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Zahlen:</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Dezimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadezimal</translation>
    </message>
    <message>
        <source>y² = x³ + ax + b over F_p, numbers in decimal or hex after 0x. The base point G is optional; its order is found when p has at most 64 bits.</source>
        <translation>y² = x³ + ax + b über F_p, Zahlen dezimal oder hexadezimal nach 0x. Der Basispunkt G ist optional; seine Ordnung wird bestimmt, wenn p höchstens 64 Bit hat.</translation>
    </message>
    <message>
        <source>p =</source>
        <translation>p =</translation>
    </message>
    <message>
        <source>a =</source>
        <translation>a =</translation>
    </message>
    <message>
        <source>b =</source>
        <translation>b =</translation>
    </message>
    <message>
        <source>Gx =</source>
        <translation>Gx =</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>Gy =</source>
        <translation>Gy =</translation>
    </message>
    <message>
        <source>Use This Curve</source>
        <translation>Diese Kurve verwenden</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Eigene …</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Arithmetik</translation>
    </message>
    <message>
        <source>ECDH</source>
        <translation>ECDH</translation>
    </message>
    <message>
        <source>ECDSA</source>
        <translation>ECDSA</translation>
    </message>
    <message>
        <source>Press &quot;Use This Curve&quot; to compute on it.</source>
        <translation>Drücken Sie „Diese Kurve verwenden“, um mit ihr zu rechnen.</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>b</source>
        <translation>b</translation>
    </message>
    <message>
        <source>Gx</source>
        <translation>Gx</translation>
    </message>
    <message>
        <source>Gy</source>
        <translation>Gy</translation>
    </message>
    <message>
        <source>Checking the curve…</source>
        <translation>Die Kurve wird geprüft …</translation>
    </message>
    <message>
        <source>The curve is refused: %1 The curve in use stays.</source>
        <translation>Die Kurve wird abgelehnt: %1 Die bisherige Kurve bleibt.</translation>
    </message>
    <message>
        <source>y² = x³ + ax + b over F_p, p of %1 bits</source>
        <translation>y² = x³ + ax + b über F_p, p mit %1 Bit</translation>
    </message>
    <message>
        <source>p = %1</source>
        <translation>p = %1</translation>
    </message>
    <message>
        <source>a = %1</source>
        <translation>a = %1</translation>
    </message>
    <message>
        <source>b = %1</source>
        <translation>b = %1</translation>
    </message>
    <message>
        <source>Gx = %1</source>
        <translation>Gx = %1</translation>
    </message>
    <message>
        <source>Gy = %1</source>
        <translation>Gy = %1</translation>
    </message>
    <message>
        <source>G: none</source>
        <translation>G: keiner</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>ECDSA hashes with %1</source>
        <translation>Hashfunktion für ECDSA: %1</translation>
    </message>
    <message>
        <source>ECDH and ECDSA need G with a known prime order n.</source>
        <translation>ECDH und ECDSA brauchen ein G mit bekannter Primzahlordnung n.</translation>
    </message>
    <message>
        <source>Using this curve, without a base point.</source>
        <translation>Diese Kurve wird verwendet, ohne Basispunkt.</translation>
    </message>
    <message>
        <source>Computing…</source>
        <translation>Berechnung läuft …</translation>
    </message>
    <message>
        <source>n = %1, cofactor %2</source>
        <translation>n = %1, Kofaktor %2</translation>
    </message>
    <message>
        <source>Using this curve. The order of G: n = %1, cofactor %2.</source>
        <translation>Diese Kurve wird verwendet. Die Ordnung von G: n = %1, Kofaktor %2.</translation>
    </message>
    <message>
        <source>X25519</source>
        <translation>X25519</translation>
    </message>
    <message>
        <source>EdDSA</source>
        <translation>EdDSA</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Curve parameters</source>
        <translation>Kurvenparameter</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Check Ans</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>To Demo</source>
        <translation>Zur Vorführung</translation>
    </message>
    <message>
        <source>To Practice</source>
        <translation>Zum Üben</translation>
    </message>
    <message>
        <source>Try Another</source>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;(%1,%2) not in any &lt;br&gt;prime order subgroup!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Ordnung von (%1,%2)&lt;br&gt;ist keine Primzahl!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Type a number in every box.</source>
        <translation>In jedes Feld eine Zahl.</translation>
    </message>
    <message>
        <source>Type x and y, or press Inf.</source>
        <translation>x und y eingeben oder Inf.</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Type a whole number&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Bitte eine ganze Zahl eingeben&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Type x and y.</source>
        <translation>x und y eingeben.</translation>
    </message>
    <message>
        <source>What the tutor says</source>
        <translation>Was der Tutor sagt</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punktestand</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Kelvane</source>
        <translation>Kelvane</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tabellen</translation>
    </message>
    <message>
        <source>Type a, b and p, and see the addition, multiplication and inverse tables of F_p</source>
        <translation>a, b und p eingeben und die Additions-, Multiplikations- und Inversentafel von F_p sehen</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Kurven</translation>
    </message>
    <message>
        <source>Draw the curve over the real numbers and add points on it</source>
        <translation>Die Kurve über den reellen Zahlen zeichnen und Punkte auf ihr addieren</translation>
    </message>
    <message>
        <source>Finite Field</source>
        <translation>Endlicher Körper</translation>
    </message>
    <message>
        <source>Plot the points of the curve over F_p, add them, walk their multiples and subgroups</source>
        <translation>Die Punkte der Kurve über F_p zeichnen, addieren und ihre Vielfachen und Untergruppen durchlaufen</translation>
    </message>
    <message>
        <source>Large Curves</source>
        <translation>Große Kurven</translation>
    </message>
    <message>
        <source>Open the window of full-size curves: arithmetic, ECDH and ECDSA on the standard curves</source>
        <translation>Das Fenster für Kurven in voller Größe öffnen: Arithmetik, ECDH und ECDSA auf den Standardkurven</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Angriff</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1: a picture is saved as .png, .svg or .pdf.</source>
        <translation>Das Format von %1 ist nicht zu erkennen: Ein Bild wird als .png, .svg oder .pdf gespeichert.</translation>
    </message>
    <message>
        <source>A PNG picture is saved at 1, 2 or 4 times the screen&apos;s size.</source>
        <translation>Ein PNG-Bild wird in 1-, 2- oder 4-facher Bildschirmgröße gespeichert.</translation>
    </message>
    <message>
        <source>There is no picture to save before a curve is committed with &quot;Done&quot;.</source>
        <translation>Solange keine Kurve mit „OK“ übernommen ist, gibt es kein Bild zu speichern.</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1: the tables are saved as .csv or .tex.</source>
        <translation>Das Format von %1 ist nicht zu erkennen: Die Tafeln werden als .csv oder .tex gespeichert.</translation>
    </message>
    <message>
        <source>There are no tables to save before a curve is committed with &quot;Done&quot;.</source>
        <translation>Solange keine Kurve mit „OK“ übernommen ist, gibt es keine Tafeln zu speichern.</translation>
    </message>
    <message>
        <source>PNG image at the screen&apos;s size (*.png)</source>
        <translation>PNG-Bild in Bildschirmgröße (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size (*.png)</source>
        <translation>PNG-Bild in doppelter Größe (*.png)</translation>
    </message>
    <message>
        <source>PNG image at four times the size (*.png)</source>
        <translation>PNG-Bild in vierfacher Größe (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>finite-field</source>
        <translation>endlicher-körper</translation>
    </message>
    <message>
        <source>curves</source>
        <translation>kurven</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>tafeln</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>CSV-Tabelle (*.csv)</translation>
    </message>
    <message>
        <source>LaTeX table (*.tex)</source>
        <translation>LaTeX-Tabelle (*.tex)</translation>
    </message>
    <message>
        <source>Save Tables</source>
        <translation>Tafeln speichern</translation>
    </message>
    <message>
        <source>Cannot Open Large Curves</source>
        <translation>„Große Kurven“ kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>There is no picture to print before a curve is committed with &quot;Done&quot;.</source>
        <translation>Solange keine Kurve mit „OK“ übernommen ist, gibt es kein Bild zu drucken.</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>PNG image at the screen&apos;s size, bold as presented (*.png)</source>
        <translation>PNG-Bild in Bildschirmgröße, kräftig wie in der Präsentation (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, bold as presented (*.png)</source>
        <translation>PNG-Bild in doppelter Größe, kräftig wie in der Präsentation (*.png)</translation>
    </message>
    <message>
        <source>PNG image at four times the size, bold as presented (*.png)</source>
        <translation>PNG-Bild in vierfacher Größe, kräftig wie in der Präsentation (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing, bold as presented (*.svg)</source>
        <translation>SVG-Zeichnung, kräftig wie in der Präsentation (*.svg)</translation>
    </message>
    <message>
        <source>PDF document, bold as presented (*.pdf)</source>
        <translation>PDF-Dokument, kräftig wie in der Präsentation (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MeasuredChart</name>
    <message>
        <source>Measured on this machine (labels: threads)</source>
        <translation>Auf diesem Rechner gemessen (Beschriftung: Threads)</translation>
    </message>
    <message>
        <source>bits of n</source>
        <translation>Bit von n</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
</context>
<context>
    <name>MovPage</name>
    <message>
        <source>Supersingular curves: the MOV reduction</source>
        <translation>Supersinguläre Kurven: die MOV-Reduktion</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What went wrong:&lt;/b&gt; y² = x³ + x over p ≡ 3 (mod 4) has p + 1 points, so its embedding degree is 2: the Tate pairing, computed by Miller&apos;s algorithm with the distortion map φ(x, y) = (−x, i·y), carries P and Q = kP to α and β = α^k in F_p²*. There index calculus solves logarithms in subexponential time, far faster than rho on the curve (here the small lab sizes are solved by baby-step giant-step).&lt;/p&gt;&lt;p&gt;&lt;b&gt;How standards prevent it:&lt;/b&gt; SEC 1 and ANSI X9.62 require p^k ≢ 1 (mod n) for small k (up to 100 and more); the named curves&apos; embedding degrees below are astronomical.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Was schiefging:&lt;/b&gt; y² = x³ + x über p ≡ 3 (mod 4) hat p + 1 Punkte, also ist ihr Einbettungsgrad 2: Die Tate-Paarung, berechnet mit Millers Algorithmus und der Verzerrungsabbildung φ(x, y) = (−x, i·y), bringt P und Q = kP zu α und β = α^k in F_p²*. Dort löst die Index-Calculus-Methode Logarithmen in subexponentieller Zeit, weit schneller als Rho auf der Kurve (die kleinen Laborgrößen hier löst Baby-Step-Giant-Step).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Wie die Standards es verhindern:&lt;/b&gt; SEC 1 und ANSI X9.62 verlangen p^k ≢ 1 (mod n) für kleine k (bis 100 und mehr); die Einbettungsgrade der benannten Kurven unten sind astronomisch.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The size of the supersingular curve&apos;s prime p</source>
        <translation>Die Größe der Primzahl p der supersingulären Kurve</translation>
    </message>
    <message>
        <source>The size of the prime order n of G, a factor of p + 1</source>
        <translation>Die Größe der Primzahlordnung n von G, eines Teilers von p + 1</translation>
    </message>
    <message>
        <source>Bits of p:</source>
        <translation>Bit von p:</translation>
    </message>
    <message>
        <source>Bits of n:</source>
        <translation>Bit von n:</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Embedding degree</source>
        <translation>Einbettungsgrad</translation>
    </message>
    <message>
        <source>The least k with n | p^k − 1; MOV would need logarithms in F_(p^k)</source>
        <translation>Das kleinste k mit n | p^k − 1; MOV bräuchte Logarithmen in F_(p^k)</translation>
    </message>
    <message>
        <source>%1 bits long (exact)</source>
        <translation>%1 Bit lang (genau)</translation>
    </message>
    <message>
        <source>at least 2^%1</source>
        <translation>mindestens 2^%1</translation>
    </message>
    <message>
        <source>#E = p + 1 = %1 · %2; G = %3 of prime order n = %2, Q = kG = %4</source>
        <translation>#E = p + 1 = %1 · %2; G = %3 mit Primzahlordnung n = %2, Q = kG = %4</translation>
    </message>
    <message>
        <source>No k was found.</source>
        <translation>Es wurde kein k gefunden.</translation>
    </message>
    <message>
        <source>bit %1: T = %2, f = %3</source>
        <translation>Bit %1: T = %2, f = %3</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Miller&apos;s f(φ(G)) = %1</source>
        <translation>Millers f(φ(G)) = %1</translation>
    </message>
    <message>
        <source>k = %1 from β = α^k in F_p², after %2 multiplications there</source>
        <translation>k = %1 aus β = α^k in F_p², nach %2 Multiplikationen dort</translation>
    </message>
    <message>
        <source>kG = Q: the logarithm is found.</source>
        <translation>kG = Q: Der Logarithmus ist gefunden.</translation>
    </message>
    <message>
        <source>Rho in the curve&apos;s subgroup needs about 2^%1 steps; index calculus in F_p² of %2 bits about 2^%3, however large n is.</source>
        <translation>Rho in der Untergruppe der Kurve braucht etwa 2^%1 Schritte; Index-Calculus in F_p² mit %2 Bit etwa 2^%3, wie groß n auch ist.</translation>
    </message>
</context>
<context>
    <name>NonceReusePage</name>
    <message>
        <source>ECDSA nonce reuse: two signatures, one k</source>
        <translation>Wiederverwendete ECDSA-Nonce: zwei Signaturen, ein k</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What went wrong:&lt;/b&gt; a signer used the same nonce k for two messages, so both signatures have the same r, and s₁ − s₂ = k⁻¹(h₁ − h₂). That gives k = (h₁ − h₂)/(s₁ − s₂) and then the key d = (s·k − h)/r (mod n): Sony&apos;s PlayStation 3 signing key fell this way in 2010, and Android Bitcoin wallets in 2013.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How standards prevent it:&lt;/b&gt; FIPS 186 demands a fresh secret k for every signature; RFC 6979 derives k from the key and the message, so it never repeats for different messages and needs no random numbers at all.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Was schiefging:&lt;/b&gt; Ein Unterzeichner hat dieselbe Nonce k für zwei Nachrichten verwendet, also haben beide Signaturen dasselbe r, und s₁ − s₂ = k⁻¹(h₁ − h₂). Daraus folgt k = (h₁ − h₂)/(s₁ − s₂) und dann der Schlüssel d = (s·k − h)/r (mod n): So fiel 2010 der Signaturschlüssel von Sonys PlayStation 3 und 2013 der von Bitcoin-Wallets unter Android.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Wie die Standards es verhindern:&lt;/b&gt; FIPS 186 verlangt für jede Signatur ein frisches geheimes k; RFC 6979 leitet k aus dem Schlüssel und der Nachricht ab, sodass es sich für verschiedene Nachrichten nie wiederholt und gar keine Zufallszahlen braucht.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sign Two Messages with One Nonce</source>
        <translation>Zwei Nachrichten mit einer Nonce signieren</translation>
    </message>
    <message>
        <source>Public key x:</source>
        <translation>Öffentlicher Schlüssel x:</translation>
    </message>
    <message>
        <source>Public key y:</source>
        <translation>Öffentlicher Schlüssel y:</translation>
    </message>
    <message>
        <source>Decimal, or hex after 0x</source>
        <translation>Dezimal oder hexadezimal nach 0x</translation>
    </message>
    <message>
        <source>A fresh key pair signs two messages with the same random nonce</source>
        <translation>Ein neues Schlüsselpaar signiert zwei Nachrichten mit derselben zufälligen Nonce</translation>
    </message>
    <message>
        <source>Signed “pay Alice 10” and “pay Mallory 1000” with one nonce; press Run.</source>
        <translation>„pay Alice 10“ und „pay Mallory 1000“ mit einer Nonce signiert; drücken Sie Starten.</translation>
    </message>
    <message>
        <source>The two signatures have different r: their nonces differ, and this attack needs one nonce used twice.</source>
        <translation>Die beiden Signaturen haben verschiedene r: Ihre Nonces sind verschieden, und dieser Angriff braucht eine zweimal verwendete Nonce.</translation>
    </message>
    <message>
        <source>Both signatures have r = %1: the same nonce.</source>
        <translation>Beide Signaturen haben r = %1: dieselbe Nonce.</translation>
    </message>
    <message>
        <source>The signer lowered s: %1 is used as n − s.</source>
        <translation>Der Unterzeichner hat s verkleinert: %1 wird als n − s verwendet.</translation>
    </message>
    <message>
        <source>each s</source>
        <translation>jedes s</translation>
    </message>
    <message>
        <source>s₁ − s₂ = %1, its inverse mod n %2</source>
        <translation>s₁ − s₂ = %1, sein Inverses mod n %2</translation>
    </message>
    <message>
        <source>d·G = %1, the public key: the key is found.</source>
        <translation>d·G = %1, der öffentliche Schlüssel: Der Schlüssel ist gefunden.</translation>
    </message>
</context>
<context>
    <name>NumberFields</name>
    <message>
        <source>O, the point at infinity</source>
        <translation>O, der Punkt im Unendlichen</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>not a number: type decimal digits, or hex digits after 0x.</source>
        <translation>keine Zahl: Geben Sie Dezimalziffern ein oder Hexadezimalziffern nach 0x.</translation>
    </message>
    <message>
        <source>p should be an odd prime number.</source>
        <translation>p muss eine ungerade Primzahl sein.</translation>
    </message>
    <message>
        <source>p has more than %1 bits.</source>
        <translation>p hat mehr als %1 Bit.</translation>
    </message>
    <message>
        <source>the curve is singular: 4a³ + 27b² ≡ 0 (mod p).</source>
        <translation>die Kurve ist singulär: 4a³ + 27b² ≡ 0 (mod p).</translation>
    </message>
    <message>
        <source>a coordinate lies outside [0, p − 1].</source>
        <translation>eine Koordinate liegt außerhalb von [0, p − 1].</translation>
    </message>
    <message>
        <source>the point is not on the curve.</source>
        <translation>der Punkt liegt nicht auf der Kurve.</translation>
    </message>
    <message>
        <source>the point at infinity is not allowed here.</source>
        <translation>der Punkt im Unendlichen ist hier nicht erlaubt.</translation>
    </message>
    <message>
        <source>the number must lie in [1, n − 1].</source>
        <translation>die Zahl muss in [1, n − 1] liegen.</translation>
    </message>
    <message>
        <source>not an encoded point of this curve.</source>
        <translation>kein codierter Punkt dieser Kurve.</translation>
    </message>
    <message>
        <source>the curve has no base point G.</source>
        <translation>die Kurve hat keinen Basispunkt G.</translation>
    </message>
    <message>
        <source>the order n of G is unknown.</source>
        <translation>die Ordnung n von G ist unbekannt.</translation>
    </message>
    <message>
        <source>the order n of G is not prime.</source>
        <translation>die Ordnung n von G ist keine Primzahl.</translation>
    </message>
    <message>
        <source>n·G is not the point at infinity.</source>
        <translation>n·G ist nicht der Punkt im Unendlichen.</translation>
    </message>
    <message>
        <source>the point is not in the subgroup generated by G.</source>
        <translation>der Punkt liegt nicht in der von G erzeugten Untergruppe.</translation>
    </message>
    <message>
        <source>no such named curve.</source>
        <translation>keine Kurve dieses Namens.</translation>
    </message>
    <message>
        <source>this nonce gives r = 0 or s = 0; choose another.</source>
        <translation>diese Nonce ergibt r = 0 oder s = 0; wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>1 field multiplication</source>
        <translation>1 Multiplikation im Körper</translation>
    </message>
    <message>
        <source>%1 field multiplications</source>
        <translation>%1 Multiplikationen im Körper</translation>
    </message>
    <message>
        <source>1 inversion</source>
        <translation>1 Inversion</translation>
    </message>
    <message>
        <source>%1 inversions</source>
        <translation>%1 Inversionen</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>the shared secret is all zero: the other side&apos;s public key is a point of small order.</source>
        <translation>das gemeinsame Geheimnis ist null: der öffentliche Schlüssel der Gegenseite ist ein Punkt kleiner Ordnung.</translation>
    </message>
</context>
<context>
    <name>PaintingCanvas</name>
    <message>
        <source>P:(%1, %2)
%3P: inf</source>
        <translation>P:(%1, %2)
%3P: inf</translation>
    </message>
    <message>
        <source>P:(%1, %2)
%3P:(%4, %5)</source>
        <translation>P:(%1, %2)
%3P:(%4, %5)</translation>
    </message>
    <message>
        <source>All
Prime-order
Subgroups</source>
        <translation>Alle Unter-
gruppen von
Primordnung</translation>
    </message>
    <message>
        <source>Subgroup
P=(%1,%2)
Order %3</source>
        <translation>Untergruppe
P=(%1,%2)
Ordnung %3</translation>
    </message>
    <message>
        <source>P:(%1, %2)</source>
        <translation>P:(%1, %2)</translation>
    </message>
    <message>
        <source>k=%1=%2b</source>
        <translation>k=%1=%2b</translation>
    </message>
    <message>
        <source>%1P: inf</source>
        <translation>%1P: inf</translation>
    </message>
    <message>
        <source>%1P:(%2, %3)</source>
        <translation>%1P:(%2, %3)</translation>
    </message>
    <message>
        <source>vs %1 add</source>
        <translation>statt %1 Add.</translation>
    </message>
    <message>
        <source>%1 dbl</source>
        <translation>%1 Verd.</translation>
    </message>
    <message>
        <source> + </source>
        <translation> + </translation>
    </message>
    <message>
        <source>%1 add</source>
        <translation>%1 Add.</translation>
    </message>
    <message>
        <source>inf</source>
        <translation>inf</translation>
    </message>
    <message>
        <source>Type a, b and p in the Tables mode and press Done</source>
        <translation>Geben Sie a, b und p im Modus Tabellen ein und drücken Sie OK</translation>
    </message>
    <message>
        <source>k ≡ 0 mod %1,</source>
        <translation>k ≡ 0 mod %1,</translation>
    </message>
    <message>
        <source>so kP = O</source>
        <translation>also kP = O</translation>
    </message>
    <message>
        <source>k ≡ %1 mod %2</source>
        <translation>k ≡ %1 mod %2</translation>
    </message>
    <message>
        <source>%1=%2b</source>
        <translation>%1=%2b</translation>
    </message>
    <message>
        <source>so kP = (0, 1)</source>
        <translation>also kP = (0, 1)</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <translation>(%1, %2)</translation>
    </message>
    <message>
        <source>k=%1=%2b
bit %3 of %4
R₀=%5P
%6
R₁=%7P
%8</source>
        <translation>k=%1=%2b
Bit %3 von %4
R₀=%5P
%6
R₁=%7P
%8</translation>
    </message>
    <message>
        <source>R₀</source>
        <translation>R₀</translation>
    </message>
    <message>
        <source>R₁</source>
        <translation>R₁</translation>
    </message>
    <message>
        <source>=O</source>
        <translation>=O</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>There is no picture to save.</source>
        <translation>Es gibt kein Bild zu speichern.</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Es gibt kein Bild zu drucken.</translation>
    </message>
    <message>
        <source>The printer cannot be used.</source>
        <translation>Der Drucker kann nicht benutzt werden.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>Das Bild konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>PohligHellmanPage</name>
    <message>
        <source>Pohlig–Hellman: a group order with small factors</source>
        <translation>Pohlig–Hellman: eine Gruppenordnung mit kleinen Faktoren</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What went wrong:&lt;/b&gt; the number of points n splits into small primes. A logarithm in the whole group is then one small logarithm for each prime power q&lt;sup&gt;e&lt;/sup&gt; of n, found in the subgroup of that order, and the Chinese remainder theorem puts k together: the work is about √q for the largest q, not √n.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How standards prevent it:&lt;/b&gt; the base point&apos;s order n must be a large prime (SEC 1, FIPS 186, RFC 5639), with a small cofactor h = #E/n that keys are checked against.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Was schiefging:&lt;/b&gt; Die Punktanzahl n zerfällt in kleine Primzahlen. Ein Logarithmus in der ganzen Gruppe ist dann je ein kleiner Logarithmus für jede Primzahlpotenz q&lt;sup&gt;e&lt;/sup&gt; von n, gelöst in der Untergruppe dieser Ordnung, und der chinesische Restsatz setzt k zusammen: Der Aufwand ist etwa √q für das größte q, nicht √n.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Wie die Standards es verhindern:&lt;/b&gt; Die Ordnung n des Basispunkts muss eine große Primzahl sein (SEC 1, FIPS 186, RFC 5639), mit einem kleinen Kofaktor h = #E/n, gegen den Schlüssel geprüft werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rho on a Prime Order</source>
        <translation>Rho bei Primzahlordnung</translation>
    </message>
    <message>
        <source>bits of p</source>
        <translation>Bit von p</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>The size of the lab curve&apos;s prime p</source>
        <translation>Die Größe der Primzahl p der Laborkurve</translation>
    </message>
    <message>
        <source>No prime factor of the order has more bits than this</source>
        <translation>Kein Primfaktor der Ordnung hat mehr Bit als dieser Wert</translation>
    </message>
    <message>
        <source>Pollard rho on a curve of prime order with a p of the same size, for comparison</source>
        <translation>Pollard-Rho auf einer Kurve mit Primzahlordnung und einem p derselben Größe, zum Vergleich</translation>
    </message>
    <message>
        <source>Bits of p:</source>
        <translation>Bit von p:</translation>
    </message>
    <message>
        <source>Largest factor, bits:</source>
        <translation>Größter Faktor, Bit:</translation>
    </message>
    <message>
        <source>Pohlig–Hellman</source>
        <translation>Pohlig–Hellman</translation>
    </message>
    <message>
        <source>rho, prime order</source>
        <translation>Rho, Primzahlordnung</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message numerus="yes">
        <source>In the subgroup of order %1: P′ = (n/%1)·P = %2, Q′ = %3; digits %4 base %5, so k ≡ %6 (mod %1), after %n group operations</source>
        <translation>
            <numerusform>In der Untergruppe der Ordnung %1: P′ = (n/%1)·P = %2, Q′ = %3; Ziffern %4 zur Basis %5, also k ≡ %6 (mod %1), nach %n Gruppenoperation</numerusform>
            <numerusform>In der Untergruppe der Ordnung %1: P′ = (n/%1)·P = %2, Q′ = %3; Ziffern %4 zur Basis %5, also k ≡ %6 (mod %1), nach %n Gruppenoperationen</numerusform>
        </translation>
    </message>
    <message>
        <source>No k: %1</source>
        <translation>Kein k: %1</translation>
    </message>
    <message>
        <source>Chinese remainder theorem: %1 give k = %2, and kP = Q.</source>
        <translation>Chinesischer Restsatz: %1 ergeben k = %2, und kP = Q.</translation>
    </message>
    <message numerus="yes">
        <source>%n group operations in all; rho on a prime order of this size needs about %1.</source>
        <translation>
            <numerusform>%n Gruppenoperation insgesamt; Rho bei einer Primzahlordnung dieser Größe braucht etwa %1.</numerusform>
            <numerusform>%n Gruppenoperationen insgesamt; Rho bei einer Primzahlordnung dieser Größe braucht etwa %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rho on a curve of prime order n = %1 (p of %2 bits): k = %3 after %4 group operations.</source>
        <translation>Rho auf einer Kurve mit Primzahlordnung n = %1 (p mit %2 Bit): k = %3 nach %4 Gruppenoperationen.</translation>
    </message>
    <message>
        <source>The attack took %1 s.</source>
        <translation>Der Angriff dauerte %L1 s.</translation>
    </message>
</context>
<context>
    <name>PointCoordEdit</name>
    <message>
        <source>INF</source>
        <translation>INF</translation>
    </message>
</context>
<context>
    <name>PointInput</name>
    <message>
        <source>Inf</source>
        <translation>Inf</translation>
    </message>
    <message>
        <source>Answer the point at infinity O; press again to bring back the point you typed</source>
        <translation>Den Punkt im Unendlichen O als Antwort geben; ein zweiter Klick holt den eingegebenen Punkt zurück</translation>
    </message>
    <message>
        <source>Type x, then comma or Right, then y; Inf for the point at infinity.</source>
        <translation>x eingeben, dann Komma oder Pfeil nach rechts, dann y; Inf für den Punkt im Unendlichen.</translation>
    </message>
    <message>
        <source>Type x, then comma or Right, then y.</source>
        <translation>x eingeben, dann Komma oder Pfeil nach rechts, dann y.</translation>
    </message>
</context>
<context>
    <name>PowerTracePage</name>
    <message>
        <source>A power trace: reading the key off the chip</source>
        <translation>Eine Stromspur: den Schlüssel vom Chip ablesen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What went wrong:&lt;/b&gt; double-and-add doubles for every bit of k and adds only for a 1 bit, and an addition draws more current than a doubling. The trace of one multiplication spells out k: a doubling alone is a 0, a doubling followed by an addition a 1 (after the leading 1). Timing leaks the same way.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How standards prevent it:&lt;/b&gt; implementations handle secret scalars in constant time: the Montgomery ladder (RFC 7748) or fixed windows do the same operations for every bit, so the trace looks alike whatever k is; randomised scalars and points blind what is left.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Was schiefging:&lt;/b&gt; Double-and-Add verdoppelt für jedes Bit von k und addiert nur bei einem 1-Bit, und eine Addition zieht mehr Strom als eine Verdopplung. Die Spur einer Multiplikation buchstabiert k: Eine Verdopplung allein ist eine 0, eine Verdopplung mit folgender Addition eine 1 (nach der führenden 1). Die Laufzeit verrät es ebenso.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Wie die Standards es verhindern:&lt;/b&gt; Implementierungen behandeln geheime Skalare in konstanter Zeit: Die Montgomery-Leiter (RFC 7748) oder feste Fenster führen für jedes Bit dieselben Operationen aus, sodass die Spur für jedes k gleich aussieht; zufällig maskierte Skalare und Punkte verschleiern den Rest.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>New Secret</source>
        <translation>Neues Geheimnis</translation>
    </message>
    <message>
        <source>A new secret k of 12 bits and its trace</source>
        <translation>Ein neues geheimes k mit 12 Bit und seine Spur</translation>
    </message>
    <message>
        <source>double-and-add</source>
        <translation>Double-and-Add</translation>
    </message>
    <message>
        <source>Montgomery ladder</source>
        <translation>Montgomery-Leiter</translation>
    </message>
    <message>
        <source>How the chip multiplies by k</source>
        <translation>Wie der Chip mit k multipliziert</translation>
    </message>
    <message>
        <source>The noise of the measurement</source>
        <translation>Das Rauschen der Messung</translation>
    </message>
    <message>
        <source>k as you read it, in decimal, or in binary after 0b</source>
        <translation>k, wie Sie es ablesen, dezimal oder binär nach 0b</translation>
    </message>
    <message>
        <source>Multiplication:</source>
        <translation>Multiplikation:</translation>
    </message>
    <message>
        <source>Noise:</source>
        <translation>Rauschen:</translation>
    </message>
    <message>
        <source>Your k:</source>
        <translation>Ihr k:</translation>
    </message>
    <message>
        <source>The trace of one multiplication k·P, from left to right: a doubling draws a low hump, an addition a tall block.</source>
        <translation>Die Spur einer Multiplikation k·P, von links nach rechts: Eine Verdopplung zeichnet einen niedrigen Buckel, eine Addition einen hohen Block.</translation>
    </message>
    <message>
        <source>Type k as a number: 2713, or 0b101010011001.</source>
        <translation>Geben Sie k als Zahl ein: 2713 oder 0b101010011001.</translation>
    </message>
    <message>
        <source>Right, k = %1 = 0b%2 — a lucky guess: the ladder&apos;s trace shows nothing.</source>
        <translation>Richtig, k = %1 = 0b%2 – gut geraten: Die Spur der Leiter zeigt nichts.</translation>
    </message>
    <message>
        <source>Right: k = %1 = 0b%2, read off one multiplication.</source>
        <translation>Richtig: k = %1 = 0b%2, von einer einzigen Multiplikation abgelesen.</translation>
    </message>
    <message>
        <source>Not k. Every ladder step is an addition and a doubling, whatever the bit: this trace has nothing to read.</source>
        <translation>Nicht k. Jeder Schritt der Leiter ist eine Addition und eine Verdopplung, welches Bit auch kommt: Diese Spur verrät nichts.</translation>
    </message>
    <message>
        <source>Not k: the trace has %1 doublings, so k has %2 bits, and yours has %3.</source>
        <translation>Nicht k: Die Spur hat %1 Verdopplungen, also hat k %2 Bit, und Ihres hat %3.</translation>
    </message>
    <message>
        <source>Not k: bit %1 from the left differs. A doubling followed by an addition is a 1, a doubling alone a 0.</source>
        <translation>Nicht k: Bit %1 von links ist anders. Eine Verdopplung mit folgender Addition ist eine 1, eine Verdopplung allein eine 0.</translation>
    </message>
</context>
<context>
    <name>PracticeTutor</name>
    <message>
        <source>Every box is right: there is nothing to hint at.</source>
        <translation>Jedes Feld ist richtig: Es gibt keinen Tipp mehr.</translation>
    </message>
    <message>
        <source>Hint for %1: %2</source>
        <translation>Tipp zu %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n hint(s) used</source>
        <translation>
            <numerusform>%n Tipp genutzt</numerusform>
            <numerusform>%n Tipps genutzt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 right, %n hint(s)</source>
        <translation>
            <numerusform>%1 von %2 richtig, %n Tipp</numerusform>
            <numerusform>%1 von %2 richtig, %n Tipps</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramSettings</name>
    <message>
        <source>Your settings in %1 cannot be read; Kelvane starts with its defaults and leaves the file as it is.</source>
        <translation>Ihre Einstellungen in %1 können nicht gelesen werden; Kelvane startet mit den Voreinstellungen und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>Your settings could not be read; Kelvane starts with its defaults. Nothing is lost: the old file is kept as %1.</source>
        <translation>Ihre Einstellungen konnten nicht gelesen werden; Kelvane startet mit den Voreinstellungen. Nichts geht verloren: Die alte Datei bleibt als %1 erhalten.</translation>
    </message>
</context>
<context>
    <name>RecentCurvesMenu</name>
    <message>
        <source>Recent Curves</source>
        <translation>Zuletzt benutzte Kurven</translation>
    </message>
    <message>
        <source>Commit a curve you used before, as &quot;Done&quot; would</source>
        <translation>Eine schon benutzte Kurve übernehmen, wie es „OK“ tut</translation>
    </message>
    <message>
        <source>Type a = %1, b = %2 and p = %3 and press &quot;Done&quot;</source>
        <translation>a = %1, b = %2 und p = %3 eingeben und „OK“ drücken</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Forget the curves listed here</source>
        <translation>Die hier aufgeführten Kurven vergessen</translation>
    </message>
</context>
<context>
    <name>SameGroupWindow</name>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <translation>(%1, %2)</translation>
    </message>
    <message>
        <source>Same Group in Other Forms</source>
        <translation>Dieselbe Gruppe in anderen Formen</translation>
    </message>
    <message>
        <source>x = u/s + α, y = v/s; s = %1, α = %2</source>
        <translation>x = u/s + α, y = v/s; s = %1, α = %2</translation>
    </message>
    <message>
        <source>u = s(x − α), v = s·y; s = %1, α = %2</source>
        <translation>u = s(x − α), v = s·y; s = %1, α = %2</translation>
    </message>
    <message>
        <source>u = (1 + y)/(1 − y), v = t·u/x; t = %1</source>
        <translation>u = (1 + y)/(1 − y), v = t·u/x; t = %1</translation>
    </message>
    <message>
        <source>x = c·u/v, y = (u − 1)/(u + 1); c = %1</source>
        <translation>x = c·u/v, y = (u − 1)/(u + 1); c = %1</translation>
    </message>
    <message>
        <source>x = −c·u/v, y = (u + 1)/(u − 1); c = %1</source>
        <translation>x = −c·u/v, y = (u + 1)/(u − 1); c = %1</translation>
    </message>
    <message>
        <source>No %1 model over F_%2:</source>
        <translation>Kein %1-Modell über F_%2:</translation>
    </message>
    <message>
        <source>Pick P and Q on the Finite Field grid</source>
        <translation>Wählen Sie P und Q im Gitter des Modus Endlicher Körper</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1 ↦ %2</source>
        <translation>%1 ↦ %2</translation>
    </message>
    <message>
        <source>P + Q = %1</source>
        <translation>P + Q = %1</translation>
    </message>
    <message>
        <source>P + Q ↦ %1</source>
        <translation>P + Q ↦ %1</translation>
    </message>
    <message>
        <source>= the sum of the two images</source>
        <translation>= die Summe der beiden Bilder</translation>
    </message>
    <message>
        <source>%1, committed</source>
        <translation>%1, gewählt</translation>
    </message>
</context>
<context>
    <name>ScriptPlayer</name>
    <message>
        <source>Cannot tell the format of %1: use .png, .svg, .pdf, .csv or .tex.</source>
        <translation>Das Format von %1 ist nicht zu erkennen: Verwenden Sie .png, .svg, .pdf, .csv oder .tex.</translation>
    </message>
    <message>
        <source>%1 would hold the tables: save it with --mode tables.</source>
        <translation>%1 würde die Tafeln enthalten: Speichern Sie die Datei mit --mode tables.</translation>
    </message>
    <message>
        <source>--scale sets the size of a .png picture, not of %1.</source>
        <translation>--scale legt die Größe eines .png-Bildes fest, nicht die von %1.</translation>
    </message>
    <message>
        <source>The tables are empty until a curve is committed: give --curve a,b,p.</source>
        <translation>Die Tafeln sind leer, bis eine Kurve übernommen ist: Geben Sie --curve a,b,p an.</translation>
    </message>
    <message>
        <source>No point can be picked at x = %1: the curve has none there, or x is off the canvas.</source>
        <translation>Bei x = %1 lässt sich kein Punkt wählen: Die Kurve hat dort keinen, oder x liegt außerhalb der Zeichenfläche.</translation>
    </message>
    <message>
        <source>(%1, %2) is not on the curve: at x = %1 its points have y = ±%3.</source>
        <translation>(%1, %2) liegt nicht auf der Kurve: Bei x = %1 haben ihre Punkte y = ±%3.</translation>
    </message>
    <message>
        <source>The finite-field mode has no points until a curve is committed: give --curve a,b,p.</source>
        <translation>Der Modus finite-field hat keine Punkte, bis eine Kurve übernommen ist: Geben Sie --curve a,b,p an.</translation>
    </message>
    <message>
        <source>(%1, %2) is not a point of %3.</source>
        <translation>(%1, %2) ist kein Punkt von %3.</translation>
    </message>
    <message>
        <source>&quot;kP&quot; is disabled: pick one point with --select first.</source>
        <translation>„kP“ ist deaktiviert: Wählen Sie zuerst mit --select einen Punkt.</translation>
    </message>
    <message>
        <source>The curve has no subgroup of prime order 3 or more: &quot;Sub-Group&quot; is disabled.</source>
        <translation>Die Kurve hat keine Untergruppe primer Ordnung von mindestens 3: „Untergruppe“ ist deaktiviert.</translation>
    </message>
    <message>
        <source>%1 would hold an exercise sheet: give --exercises with the number of exercises.</source>
        <translation>%1 würde ein Übungsblatt enthalten: Geben Sie --exercises mit der Zahl der Aufgaben an.</translation>
    </message>
    <message>
        <source>--presentation draws a picture bolder; %1 would hold the tables as text.</source>
        <translation>--presentation zeichnet ein Bild kräftiger; %1 würde die Tafeln als Text enthalten.</translation>
    </message>
</context>
<context>
    <name>SessionStatus</name>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <translation>(%1, %2)</translation>
    </message>
    <message>
        <source>Click a point for the lesson, or choose it with the arrow keys and Space</source>
        <translation>Klicken Sie einen Punkt für die Lektion an oder wählen Sie ihn mit den Pfeiltasten und der Leertaste</translation>
    </message>
    <message>
        <source>2P = %1</source>
        <translation>2P = %1</translation>
    </message>
    <message>
        <source>P + Q = O</source>
        <translation>P + Q = O</translation>
    </message>
    <message>
        <source>P = %1, Q = %2, P + Q = %3</source>
        <translation>P = %1, Q = %2, P + Q = %3</translation>
    </message>
    <message>
        <source>%1 picked for the lesson</source>
        <translation>%1 für die Lektion gewählt</translation>
    </message>
    <message>
        <source>kP = O, since k ≡ 0 (mod %1)</source>
        <translation>kP = O, da k ≡ 0 (mod %1)</translation>
    </message>
    <message>
        <source>%1P = %2 in %3 and %4</source>
        <translation>%1P = %2 mit %3 und %4</translation>
    </message>
    <message>
        <source>1 doubling</source>
        <translation>1 Verdopplung</translation>
    </message>
    <message>
        <source>%1 doublings</source>
        <translation>%1 Verdopplungen</translation>
    </message>
    <message>
        <source>1 addition</source>
        <translation>1 Addition</translation>
    </message>
    <message>
        <source>%1 additions</source>
        <translation>%1 Additionen</translation>
    </message>
    <message>
        <source>%1P = %2</source>
        <translation>%1P = %2</translation>
    </message>
    <message>
        <source>P = %1</source>
        <translation>P = %1</translation>
    </message>
    <message>
        <source>Subgroup generated by %1: order %2</source>
        <translation>Von %1 erzeugte Untergruppe: Ordnung %2</translation>
    </message>
    <message>
        <source>No subgroup of prime order 3 or more</source>
        <translation>Keine Untergruppe primer Ordnung von mindestens 3</translation>
    </message>
    <message>
        <source>One subgroup of prime order: order %1</source>
        <translation>Eine Untergruppe primer Ordnung: Ordnung %1</translation>
    </message>
    <message>
        <source>%1 subgroups of prime order: orders %2</source>
        <translation>%1 Untergruppen primer Ordnung: Ordnungen %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>kP = (0, 1), the neutral element, since k ≡ 0 (mod %1)</source>
        <translation>kP = (0, 1), das neutrale Element, da k ≡ 0 (mod %1)</translation>
    </message>
    <message>
        <source>Ladder to %1P, bit %2 of %3: R₀ = %4P = %5, R₁ = %6P = %7</source>
        <translation>Leiter zu %1P, Bit %2 von %3: R₀ = %4P = %5, R₁ = %6P = %7</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>Cannot tell the format of &apos;%1&apos;: the name should end in .pdf, .html or .xml.</source>
        <translation>Das Format von „%1“ ist nicht zu erkennen: Der Name sollte auf .pdf, .html oder .xml enden.</translation>
    </message>
    <message>
        <source>Wrote one exercise to %1 (seed %2).</source>
        <translation>Eine Aufgabe in %1 geschrieben (Startwert %2).</translation>
    </message>
    <message>
        <source>Wrote %1 exercises to %2 (seed %3).</source>
        <translation>%1 Aufgaben in %2 geschrieben (Startwert %3).</translation>
    </message>
    <message>
        <source>A Moodle question bank holds the answers in its questions: --key goes with a .pdf or .html sheet.</source>
        <translation>Eine Moodle-Fragensammlung enthält die Lösungen in ihren Fragen: --key gehört zu einem .pdf- oder .html-Blatt.</translation>
    </message>
    <message>
        <source>Wrote one exercise to %1 and its answer key to %2 (seed %3).</source>
        <translation>Eine Aufgabe in %1 und ihre Lösung in %2 geschrieben (Startwert %3).</translation>
    </message>
    <message>
        <source>Wrote %1 exercises to %2 and their answer key to %3 (seed %4).</source>
        <translation>%1 Aufgaben in %2 und ihre Lösungen in %3 geschrieben (Startwert %4).</translation>
    </message>
    <message>
        <source>--moodle says how a Moodle bank asks: it goes with a .xml file.</source>
        <translation>--moodle sagt, wie eine Moodle-Fragensammlung fragt: es gehört zu einer .xml-Datei.</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>Field inverse</source>
        <translation>Inverses im Körper</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Doubling</source>
        <translation>Verdopplung</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Vielfaches</translation>
    </message>
    <message>
        <source>ElGamal</source>
        <translation>ElGamal</translation>
    </message>
    <message>
        <source>ECDH</source>
        <translation>ECDH</translation>
    </message>
    <message>
        <source>ECDSA</source>
        <translation>ECDSA</translation>
    </message>
    <message>
        <source>Field inverses</source>
        <translation>Inverse im Körper</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Doublings</source>
        <translation>Verdopplungen</translation>
    </message>
    <message>
        <source>Multiples</source>
        <translation>Vielfache</translation>
    </message>
    <message>
        <source>ElGamal encryption</source>
        <translation>ElGamal-Verschlüsselung</translation>
    </message>
    <message>
        <source>ECDH key agreement</source>
        <translation>ECDH-Schlüsselaustausch</translation>
    </message>
    <message>
        <source>ECDSA signatures</source>
        <translation>ECDSA-Signaturen</translation>
    </message>
    <message>
        <source>%1 over F_%2</source>
        <translation>%1 über F_%2</translation>
    </message>
    <message>
        <source>%1 needs a point of the curve, and %2 has none besides O.</source>
        <translation>„%1“ braucht einen Punkt der Kurve, und %2 hat außer O keinen.</translation>
    </message>
    <message>
        <source>%1 needs two points with different x, and %2 has none.</source>
        <translation>„%1“ braucht zwei Punkte mit verschiedenem x, und %2 hat keine.</translation>
    </message>
    <message>
        <source>%1 needs a point of order 3 or more, and %2 has none.</source>
        <translation>„%1“ braucht einen Punkt der Ordnung 3 oder mehr, und %2 hat keinen.</translation>
    </message>
    <message>
        <source>%1 needs a base point of prime order, and %2 has no prime order subgroup.</source>
        <translation>„%1“ braucht einen Basispunkt primer Ordnung, und %2 hat keine Untergruppe primer Ordnung.</translation>
    </message>
    <message>
        <source>%1 needs a base point with r = x(kG) mod n not 0 for some nonce k, and every base point of %2 gives r = 0.</source>
        <translation>„%1“ braucht einen Basispunkt, bei dem r = x(kG) mod n für eine Nonce k nicht 0 ist, und jeder Basispunkt von %2 ergibt r = 0.</translation>
    </message>
    <message>
        <source>one point</source>
        <translation>einen Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>The curve %1 over F&lt;sub&gt;%2&lt;/sub&gt; (a = %3, b = %4, p = %5) has %6 and the point at infinity O. Points are written (x, y).</source>
        <translation>Die Kurve %1 über F&lt;sub&gt;%2&lt;/sub&gt; (a = %3, b = %4, p = %5) hat %6 und den Punkt im Unendlichen O. Punkte werden als (x, y) geschrieben.</translation>
    </message>
    <message>
        <source>Find the inverse of %1 modulo %2.</source>
        <translation>Bestimmen Sie das Inverse von %1 modulo %2.</translation>
    </message>
    <message>
        <source>Compute P + Q for P = (x&lt;sub&gt;1&lt;/sub&gt;, y&lt;sub&gt;1&lt;/sub&gt;) = %1 and Q = (x&lt;sub&gt;2&lt;/sub&gt;, y&lt;sub&gt;2&lt;/sub&gt;) = %2.</source>
        <translation>Berechnen Sie P + Q für P = (x&lt;sub&gt;1&lt;/sub&gt;, y&lt;sub&gt;1&lt;/sub&gt;) = %1 und Q = (x&lt;sub&gt;2&lt;/sub&gt;, y&lt;sub&gt;2&lt;/sub&gt;) = %2.</translation>
    </message>
    <message>
        <source>Compute 2P for P = (x&lt;sub&gt;1&lt;/sub&gt;, y&lt;sub&gt;1&lt;/sub&gt;) = %1.</source>
        <translation>Berechnen Sie 2P für P = (x&lt;sub&gt;1&lt;/sub&gt;, y&lt;sub&gt;1&lt;/sub&gt;) = %1.</translation>
    </message>
    <message>
        <source>Compute %1P for P = %2.</source>
        <translation>Berechnen Sie %1P für P = %2.</translation>
    </message>
    <message>
        <source>ElGamal on the base point P = %1 of prime order q = %2: Alice&apos;s private key is d = %3. Bob encrypts the message point M = %4 for her with the random number k = %5, and Alice decrypts the ciphertext (C1, C2).</source>
        <translation>ElGamal mit dem Basispunkt P = %1 der Primzahlordnung q = %2: Alices privater Schlüssel ist d = %3. Bob verschlüsselt den Nachrichtenpunkt M = %4 für sie mit der Zufallszahl k = %5, und Alice entschlüsselt den Geheimtext (C1, C2).</translation>
    </message>
    <message>
        <source>ECDH on the base point P = %1 of prime order q = %2: Alice&apos;s private key is a = %3, Bob&apos;s is b = %4. Each sends the other a public key and computes the shared point from the one received.</source>
        <translation>ECDH mit dem Basispunkt P = %1 der Primzahlordnung q = %2: Alices privater Schlüssel ist a = %3, Bobs ist b = %4. Jeder schickt dem anderen einen öffentlichen Schlüssel und berechnet aus dem empfangenen den gemeinsamen Punkt.</translation>
    </message>
    <message>
        <source>ECDSA on the base point G = %1 of prime order n = %2: sign the message hash h = %3 with the private key d = %4 and the nonce k = %5, then verify the signature (r, s): it is valid when x(X) mod n = r.</source>
        <translation>ECDSA mit dem Basispunkt G = %1 der Primzahlordnung n = %2: Signieren Sie den Hashwert h = %3 der Nachricht mit dem privaten Schlüssel d = %4 und der Nonce k = %5 und verifizieren Sie dann die Signatur (r, s): Sie ist gültig, wenn x(X) mod n = r ist.</translation>
    </message>
    <message>
        <source>signature (r, s)</source>
        <translation>Signatur (r, s)</translation>
    </message>
    <message>
        <source>Enter %1 as a number from 1 to %2.</source>
        <translation>Geben Sie %1 als Zahl von 1 bis %2 ein.</translation>
    </message>
    <message>
        <source>Enter the shared point aB = bA as (x, y), or O for the point at infinity.</source>
        <translation>Geben Sie den gemeinsamen Punkt aB = bA als (x, y) ein oder O für den Punkt im Unendlichen.</translation>
    </message>
    <message>
        <source>Enter the signature as (r, s).</source>
        <translation>Geben Sie die Signatur als (r, s) ein.</translation>
    </message>
    <message>
        <source>Enter %1 as (x, y), or O for the point at infinity.</source>
        <translation>Geben Sie %1 als (x, y) ein oder O für den Punkt im Unendlichen.</translation>
    </message>
    <message>
        <source>Pohlig–Hellman</source>
        <translation>Pohlig–Hellman</translation>
    </message>
    <message>
        <source>Nonce reuse</source>
        <translation>Wiederverwendete Nonce</translation>
    </message>
    <message>
        <source>Discrete logarithms by Pohlig–Hellman</source>
        <translation>Diskrete Logarithmen mit Pohlig–Hellman</translation>
    </message>
    <message>
        <source>ECDSA keys from a reused nonce</source>
        <translation>ECDSA-Schlüssel aus einer wiederverwendeten Nonce</translation>
    </message>
    <message>
        <source>%1 needs a point whose order has two different prime factors, and %2 has none.</source>
        <translation>„%1“ braucht einen Punkt, dessen Ordnung zwei verschiedene Primfaktoren hat, und %2 hat keinen.</translation>
    </message>
    <message>
        <source>%1 needs a nonce that signs two different hashes, and no base point of %2 has one.</source>
        <translation>„%1“ braucht eine Nonce, die zwei verschiedene Hashwerte signiert, und kein Basispunkt von %2 hat eine.</translation>
    </message>
    <message>
        <source>Find k with Q = kP for P = %1 of order n = %2 and Q = %3: for each prime power m of n, compute P′ = (n/m)·P, Q′ = (n/m)·Q and k mod m, the multiple of P′ that gives Q′; then combine the residues by the Chinese remainder theorem.</source>
        <translation>Bestimmen Sie k mit Q = kP für P = %1 der Ordnung n = %2 und Q = %3: Berechnen Sie für jede Primzahlpotenz m von n P′ = (n/m)·P, Q′ = (n/m)·Q und k mod m, das Vielfache von P′, das Q′ ergibt; setzen Sie dann die Reste mit dem chinesischen Restsatz zusammen.</translation>
    </message>
    <message>
        <source>Enter k as a number from 0 to %1.</source>
        <translation>Geben Sie k als Zahl von 0 bis %1 ein.</translation>
    </message>
    <message>
        <source>Enter the private key d as a number from 1 to %1.</source>
        <translation>Geben Sie den privaten Schlüssel d als Zahl von 1 bis %1 ein.</translation>
    </message>
    <message>
        <source>ECDSA on the base point G = %1 of prime order n = %2: the signer with the public key Q = %3 signed the hash h₁ = %4 as (r, s₁) = %5 and the hash h₂ = %6 as (r, s₂) = %7, both with the same nonce. Recover the nonce k and the private key d.</source>
        <translation>ECDSA mit dem Basispunkt G = %1 der Primzahlordnung n = %2: Der Unterzeichner mit dem öffentlichen Schlüssel Q = %3 hat den Hashwert h₁ = %4 als (r, s₁) = %5 und den Hashwert h₂ = %6 als (r, s₂) = %7 signiert, beide mit derselben Nonce. Bestimmen Sie die Nonce k und den privaten Schlüssel d.</translation>
    </message>
    <message>
        <source>Work it out by double-and-add along the bits of %1 = %2b.</source>
        <translation>Rechnen Sie es mit Double-and-Add entlang der Bits von %1 = %2b aus.</translation>
    </message>
    <message>
        <source>Work it out by repeated addition: 2P = P + P, 3P = 2P + P, …</source>
        <translation>Rechnen Sie es durch wiederholte Addition aus: 2P = P + P, 3P = 2P + P, …</translation>
    </message>
    <message>
        <source>Hint: P has order %1, so %2P = −%3.</source>
        <translation>Tipp: P hat die Ordnung %1, also ist %2P = −%3.</translation>
    </message>
    <message>
        <source>Work out %1 by double-and-add along the bits of %2 = %3b, then negate it.</source>
        <translation>Rechnen Sie %1 mit Double-and-Add entlang der Bits von %2 = %3b aus und negieren Sie es.</translation>
    </message>
    <message>
        <source>Work out %1 by repeated addition, then negate it.</source>
        <translation>Rechnen Sie %1 durch wiederholte Addition aus und negieren Sie es.</translation>
    </message>
    <message>
        <source>Type each number into its own box.</source>
        <translation>Tragen Sie jede Zahl in ihr eigenes Feld ein.</translation>
    </message>
    <message>
        <source>Type each number into its own box, a point as its x and y. For the point at infinity O, type −1 into both boxes of the point.</source>
        <translation>Tragen Sie jede Zahl in ihr eigenes Feld ein, einen Punkt als sein x und y. Für den Punkt im Unendlichen O tragen Sie −1 in beide Felder des Punkts ein.</translation>
    </message>
    <message>
        <source>Edwards sum</source>
        <translation>Edwards-Summe</translation>
    </message>
    <message>
        <source>Montgomery ladder</source>
        <translation>Montgomery-Leiter</translation>
    </message>
    <message>
        <source>EdDSA</source>
        <translation>EdDSA</translation>
    </message>
    <message>
        <source>Sums on the Edwards model</source>
        <translation>Summen auf dem Edwards-Modell</translation>
    </message>
    <message>
        <source>Multiples by the Montgomery ladder</source>
        <translation>Vielfache mit der Montgomery-Leiter</translation>
    </message>
    <message>
        <source>EdDSA signatures on the Edwards model</source>
        <translation>EdDSA-Signaturen auf dem Edwards-Modell</translation>
    </message>
    <message>
        <source>%1 needs a complete Edwards model of the curve, and %2 has none: that takes a single point of order 2 and a point of order 4.</source>
        <translation>%1 braucht ein vollständiges Edwards-Modell der Kurve, und %2 hat keines: Dafür braucht es genau einen Punkt der Ordnung 2 und einen Punkt der Ordnung 4.</translation>
    </message>
    <message>
        <source>Compute P + Q on the curve&apos;s Edwards model x&lt;sup&gt;2&lt;/sup&gt; + y&lt;sup&gt;2&lt;/sup&gt; = 1 + dx&lt;sup&gt;2&lt;/sup&gt;y&lt;sup&gt;2&lt;/sup&gt; with d = %1, whose neutral element is (0, 1), for P = (x&lt;sub&gt;1&lt;/sub&gt;, y&lt;sub&gt;1&lt;/sub&gt;) = %2 and Q = (x&lt;sub&gt;2&lt;/sub&gt;, y&lt;sub&gt;2&lt;/sub&gt;) = %3: x&lt;sub&gt;3&lt;/sub&gt; = (x&lt;sub&gt;1&lt;/sub&gt;y&lt;sub&gt;2&lt;/sub&gt; + y&lt;sub&gt;1&lt;/sub&gt;x&lt;sub&gt;2&lt;/sub&gt;)/(1 + t), y&lt;sub&gt;3&lt;/sub&gt; = (y&lt;sub&gt;1&lt;/sub&gt;y&lt;sub&gt;2&lt;/sub&gt; − x&lt;sub&gt;1&lt;/sub&gt;x&lt;sub&gt;2&lt;/sub&gt;)/(1 − t).</source>
        <translation>Berechnen Sie P + Q auf dem Edwards-Modell x&lt;sup&gt;2&lt;/sup&gt; + y&lt;sup&gt;2&lt;/sup&gt; = 1 + dx&lt;sup&gt;2&lt;/sup&gt;y&lt;sup&gt;2&lt;/sup&gt; der Kurve mit d = %1, dessen neutrales Element (0, 1) ist, für P = (x&lt;sub&gt;1&lt;/sub&gt;, y&lt;sub&gt;1&lt;/sub&gt;) = %2 und Q = (x&lt;sub&gt;2&lt;/sub&gt;, y&lt;sub&gt;2&lt;/sub&gt;) = %3: x&lt;sub&gt;3&lt;/sub&gt; = (x&lt;sub&gt;1&lt;/sub&gt;y&lt;sub&gt;2&lt;/sub&gt; + y&lt;sub&gt;1&lt;/sub&gt;x&lt;sub&gt;2&lt;/sub&gt;)/(1 + t), y&lt;sub&gt;3&lt;/sub&gt; = (y&lt;sub&gt;1&lt;/sub&gt;y&lt;sub&gt;2&lt;/sub&gt; − x&lt;sub&gt;1&lt;/sub&gt;x&lt;sub&gt;2&lt;/sub&gt;)/(1 − t).</translation>
    </message>
    <message>
        <source>Compute %1P for P = %2 by the Montgomery ladder along the bits of %1 = %3b. The first bit gives (R&lt;sub&gt;0&lt;/sub&gt;, R&lt;sub&gt;1&lt;/sub&gt;) = (P, 2P); each further bit b makes R&lt;sub&gt;1−b&lt;/sub&gt; = R&lt;sub&gt;0&lt;/sub&gt; + R&lt;sub&gt;1&lt;/sub&gt; and doubles R&lt;sub&gt;b&lt;/sub&gt;. Give the pair after every bit.</source>
        <translation>Berechnen Sie %1P für P = %2 mit der Montgomery-Leiter entlang der Bits von %1 = %3b. Das erste Bit ergibt (R&lt;sub&gt;0&lt;/sub&gt;, R&lt;sub&gt;1&lt;/sub&gt;) = (P, 2P); jedes weitere Bit b setzt R&lt;sub&gt;1−b&lt;/sub&gt; = R&lt;sub&gt;0&lt;/sub&gt; + R&lt;sub&gt;1&lt;/sub&gt; und verdoppelt R&lt;sub&gt;b&lt;/sub&gt;. Geben Sie das Paar nach jedem Bit an.</translation>
    </message>
    <message>
        <source>EdDSA on the Edwards model x&lt;sup&gt;2&lt;/sup&gt; + y&lt;sup&gt;2&lt;/sup&gt; = 1 + dx&lt;sup&gt;2&lt;/sup&gt;y&lt;sup&gt;2&lt;/sup&gt; of the curve with d = %1, whose neutral element is (0, 1), and the base point B = %2 of prime order ℓ = %3: the secret scalar is s = %4 and the nonce r = %5; the challenge h = H(R, A, M) mod ℓ comes to h = %6. Sign, then verify: the signature (R, S) is valid when S·B = R + h·A.</source>
        <translation>EdDSA auf dem Edwards-Modell x&lt;sup&gt;2&lt;/sup&gt; + y&lt;sup&gt;2&lt;/sup&gt; = 1 + dx&lt;sup&gt;2&lt;/sup&gt;y&lt;sup&gt;2&lt;/sup&gt; der Kurve mit d = %1, dessen neutrales Element (0, 1) ist, und dem Basispunkt B = %2 der Primordnung ℓ = %3: Der geheime Skalar ist s = %4, die Nonce r = %5; die Challenge h = H(R, A, M) mod ℓ ergibt h = %6. Signieren Sie, dann prüfen Sie: Die Signatur (R, S) ist gültig, wenn S·B = R + h·A gilt.</translation>
    </message>
    <message>
        <source>Enter P + Q as (x, y); the neutral element is (0, 1).</source>
        <translation>Geben Sie P + Q als (x, y) ein; das neutrale Element ist (0, 1).</translation>
    </message>
    <message>
        <source>Enter S as a number from 0 to %1.</source>
        <translation>Geben Sie S als Zahl von 0 bis %1 ein.</translation>
    </message>
    <message>
        <source>Type each number into its own box, a point as its x and y.</source>
        <translation>Tragen Sie jede Zahl in ihr eigenes Feld ein, einen Punkt als sein x und y.</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Exercise sheet: %1 over F_%2, seed %3</source>
        <translation>Übungsblatt: %1 über F_%2, Startwert %3</translation>
    </message>
    <message>
        <source>Exercise sheet</source>
        <translation>Übungsblatt</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>%1 over F&lt;sub&gt;%2&lt;/sub&gt;, seed %3.</source>
        <translation>%1 über F&lt;sub&gt;%2&lt;/sub&gt;, Startwert %3.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of this translation, for the HTML page</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Kelvane %1 over F_%2, seed %3</source>
        <translation>Kelvane %1 über F_%2, Startwert %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Answer key: %1 over F_%2, seed %3</source>
        <translation>Lösungen: %1 über F_%2, Startwert %3</translation>
    </message>
    <message>
        <source>Name: %1 &amp;nbsp; Date: %2 &amp;nbsp; Seed: %3</source>
        <translation>Name: %1 &amp;nbsp; Datum: %2 &amp;nbsp; Startwert: %3</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder. Add a name for the sheet&apos;s file to it.</source>
        <translation>%1 kann nicht geschrieben werden: Das ist ein Ordner. Ergänzen Sie einen Dateinamen für das Blatt.</translation>
    </message>
    <message>
        <source>Cannot write %1: there is no folder %2.</source>
        <translation>%1 kann nicht geschrieben werden: Den Ordner %2 gibt es nicht.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2 is a file, not a folder.</source>
        <translation>%1 kann nicht geschrieben werden: %2 ist eine Datei, kein Ordner.</translation>
    </message>
    <message>
        <source>Seed %1 · page %2</source>
        <translation>Startwert %1 · Seite %2</translation>
    </message>
</context>
<context>
    <name>SmallCurvePohligHellman</name>
    <message>
        <source>Next Step</source>
        <translation>Nächster Schritt</translation>
    </message>
    <message>
        <source>A small curve whose group order has more than one prime factor</source>
        <translation>Eine kleine Kurve, deren Gruppenordnung mehr als einen Primfaktor hat</translation>
    </message>
    <message>
        <source>The next prime power of the order, then the combination</source>
        <translation>Die nächste Primzahlpotenz der Ordnung, dann die Zusammensetzung</translation>
    </message>
    <message>
        <source>y² = x³ + %1x + %2 over F_%3</source>
        <translation>y² = x³ + %1x + %2 über F_%3</translation>
    </message>
    <message>
        <source>On a small curve:</source>
        <translation>Auf einer kleinen Kurve:</translation>
    </message>
    <message>
        <source>P = %1 has order n = %2; Q = %3.</source>
        <translation>P = %1 hat die Ordnung n = %2; Q = %3.</translation>
    </message>
    <message>
        <source>Step %1 of %2, the subgroup of order %3 (orange): P′ = %4·P = %5, Q′ = %4·Q = %6, and Q′ = %7·P′, so k ≡ %7 (mod %3).</source>
        <translation>Schritt %1 von %2, die Untergruppe der Ordnung %3 (orange): P′ = %4·P = %5, Q′ = %4·Q = %6, und Q′ = %7·P′, also k ≡ %7 (mod %3).</translation>
    </message>
    <message>
        <source>The Chinese remainder theorem: %1 give k = %2, and %2·P = Q.</source>
        <translation>Der chinesische Restsatz: %1 ergeben k = %2, und %2·P = Q.</translation>
    </message>
</context>
<context>
    <name>SmartPage</name>
    <message>
        <source>Anomalous curves: Smart&apos;s attack</source>
        <translation>Anomale Kurven: Smarts Angriff</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What went wrong:&lt;/b&gt; the curve has exactly p points. Lifted to the p-adic numbers, p·P falls into the points that reduce to O, where the elliptic logarithm ψ = −x/y is an ordinary number: k = ψ(pQ)/ψ(pP) mod p, after two multiplications modulo p² — whatever the size of p. This lab curve comes from complex multiplication by a small discriminant D, a recipe that makes #E = p on purpose.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How standards prevent it:&lt;/b&gt; #E ≠ p is one of the domain-parameter checks of SEC 1 and ANSI X9.62; Brainpool (RFC 5639) also demands a large class number, which rules out complex multiplication by small D.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Was schiefging:&lt;/b&gt; Die Kurve hat genau p Punkte. In die p-adischen Zahlen gehoben, fällt p·P unter die Punkte, die sich zu O reduzieren, wo der elliptische Logarithmus ψ = −x/y eine gewöhnliche Zahl ist: k = ψ(pQ)/ψ(pP) mod p, nach zwei Multiplikationen modulo p² – wie groß p auch ist. Diese Laborkurve stammt aus komplexer Multiplikation mit einer kleinen Diskriminante D, einem Rezept, das #E = p mit Absicht erzeugt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Wie die Standards es verhindern:&lt;/b&gt; #E ≠ p ist eine der Prüfungen der Domänenparameter in SEC 1 und ANSI X9.62; Brainpool (RFC 5639) verlangt außerdem eine große Klassenzahl, was komplexe Multiplikation mit kleinem D ausschließt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 bits</source>
        <translation>%1 Bit</translation>
    </message>
    <message>
        <source>The size of the anomalous curve&apos;s prime p</source>
        <translation>Die Größe der Primzahl p der anomalen Kurve</translation>
    </message>
    <message>
        <source>Bits of p:</source>
        <translation>Bit von p:</translation>
    </message>
    <message>
        <source>Made by complex multiplication with D = %1: #E = p.</source>
        <translation>Durch komplexe Multiplikation mit D = %1 erzeugt: #E = p.</translation>
    </message>
    <message>
        <source>No k was found.</source>
        <translation>Es wurde kein k gefunden.</translation>
    </message>
    <message>
        <source>The curve over Z/p²: y² = x³ + %1x + %2</source>
        <translation>Die Kurve über Z/p²: y² = x³ + %1x + %2</translation>
    </message>
    <message>
        <source>P lifted by Hensel&apos;s lemma: %1</source>
        <translation>P gehoben mit dem Lemma von Hensel: %1</translation>
    </message>
    <message>
        <source>Q lifted: %1</source>
        <translation>Q gehoben: %1</translation>
    </message>
    <message>
        <source>kP = Q: the logarithm is found, where rho would need about 2^%1 steps.</source>
        <translation>kP = Q: Der Logarithmus ist gefunden, wo Rho etwa 2^%1 Schritte bräuchte.</translation>
    </message>
</context>
<context>
    <name>TutorText</name>
    <message>
        <source>The verdict</source>
        <translation>Das Urteil</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of boxes</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between boxes of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>right modulo %1, but write each coordinate as a number from 0 to %2.</source>
        <translation>richtig modulo %1, aber schreiben Sie jede Koordinate als Zahl von 0 bis %2.</translation>
    </message>
    <message>
        <source>right modulo %1, but write it as a number from 0 to %2.</source>
        <translation>richtig modulo %1, aber schreiben Sie es als Zahl von 0 bis %2.</translation>
    </message>
    <message>
        <source>this is the value of %1: the steps are in the wrong order.</source>
        <translation>das ist der Wert von %1: die Schritte sind in falscher Reihenfolge.</translation>
    </message>
    <message>
        <source>this is −(%1), the third point on the line: reflect it in the x-axis.</source>
        <translation>das ist −(%1), der dritte Punkt auf der Geraden: spiegeln Sie ihn an der x-Achse.</translation>
    </message>
    <message>
        <source>this is dC1 itself; negate it: %1.</source>
        <translation>das ist dC1 selbst; bilden Sie das Negative: %1.</translation>
    </message>
    <message>
        <source>the sign of y is wrong: this is −%1.</source>
        <translation>das Vorzeichen von y ist falsch: das ist −%1.</translation>
    </message>
    <message>
        <source>x and y are swapped: write the point as (x, y).</source>
        <translation>x und y sind vertauscht: schreiben Sie den Punkt als (x, y).</translation>
    </message>
    <message>
        <source>this is the point at infinity O, not (0, 0): enter it with Inf.</source>
        <translation>das ist der Punkt im Unendlichen O, nicht (0, 0): geben Sie ihn mit Inf ein.</translation>
    </message>
    <message>
        <source>(0, 0) is a point of this curve, not the point at infinity O.</source>
        <translation>(0, 0) ist ein Punkt dieser Kurve, nicht der Punkt im Unendlichen O.</translation>
    </message>
    <message>
        <source>the subtraction is the wrong way round: y₂ − y₁, not y₁ − y₂.</source>
        <translation>die Subtraktion ist verkehrt herum: y₂ − y₁, nicht y₁ − y₂.</translation>
    </message>
    <message>
        <source>the subtraction is the wrong way round: x₂ − x₁, not x₁ − x₂.</source>
        <translation>die Subtraktion ist verkehrt herum: x₂ − x₁, nicht x₁ − x₂.</translation>
    </message>
    <message>
        <source>this is %1 itself, not its inverse modulo %2.</source>
        <translation>das ist %1 selbst, nicht das Inverse modulo %2.</translation>
    </message>
    <message>
        <source>this inverts the numerator; the inverse is of %1.</source>
        <translation>hier ist der Zähler invertiert; gesucht ist das Inverse von %1.</translation>
    </message>
    <message>
        <source>this is the inverse of x₁ − x₂; take x₂ − x₁.</source>
        <translation>das ist das Inverse von x₁ − x₂; nehmen Sie x₂ − x₁.</translation>
    </message>
    <message>
        <source>this is the inverse of y₁: the 2 of 2y₁ is missing.</source>
        <translation>das ist das Inverse von y₁: die 2 von 2y₁ fehlt.</translation>
    </message>
    <message>
        <source>a is missing: the numerator is 3x₁² + a.</source>
        <translation>a fehlt: der Zähler ist 3x₁² + a.</translation>
    </message>
    <message>
        <source>the factor 3 is missing: the numerator is 3x₁² + a.</source>
        <translation>der Faktor 3 fehlt: der Zähler ist 3x₁² + a.</translation>
    </message>
    <message>
        <source>right modulo %1, but this box takes 3x₁² + a as a plain integer, not reduced.</source>
        <translation>richtig modulo %1, aber dieses Feld will 3x₁² + a als ganze Zahl, nicht reduziert.</translation>
    </message>
    <message>
        <source>numerator and denominator are swapped: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹.</source>
        <translation>Zähler und Nenner sind vertauscht: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹.</translation>
    </message>
    <message>
        <source>the fraction is upside down: 2y₁ goes below, λ = (3x₁² + a)·(2y₁)⁻¹.</source>
        <translation>der Bruch steht auf dem Kopf: 2y₁ gehört nach unten, λ = (3x₁² + a)·(2y₁)⁻¹.</translation>
    </message>
    <message>
        <source>the sign is wrong: subtract in the same order above and below, λ = (y₂ − y₁)·(x₂ − x₁)⁻¹.</source>
        <translation>falsches Vorzeichen: oben und unten in derselben Reihenfolge subtrahieren, λ = (y₂ − y₁)·(x₂ − x₁)⁻¹.</translation>
    </message>
    <message>
        <source>this multiplies by %1; λ needs its inverse.</source>
        <translation>hier wird mit %1 multipliziert; λ braucht das Inverse davon.</translation>
    </message>
    <message>
        <source>a is missing from the numerator: λ = (3x₁² + a)·(2y₁)⁻¹.</source>
        <translation>im Zähler fehlt a: λ = (3x₁² + a)·(2y₁)⁻¹.</translation>
    </message>
    <message>
        <source>one x is missing: %1.</source>
        <translation>ein x fehlt: %1.</translation>
    </message>
    <message>
        <source>this is the doubling&apos;s λ² − 2x₁; a sum takes %1.</source>
        <translation>das ist λ² − 2x₁ der Verdopplung; eine Summe verlangt %1.</translation>
    </message>
    <message>
        <source>this is λ² alone: %1.</source>
        <translation>das ist nur λ²: %1.</translation>
    </message>
    <message>
        <source>the bracket is the wrong way round: %1.</source>
        <translation>die Klammer ist verkehrt herum: %1.</translation>
    </message>
    <message>
        <source>this is the y of the third point on the line; reflect it: %1.</source>
        <translation>das ist das y des dritten Punkts der Geraden; spiegeln Sie es: %1.</translation>
    </message>
    <message>
        <source>this mixes P and Q: take x₁ and y₁ of the same point, %1.</source>
        <translation>P und Q vermischt: x₁ und y₁ vom selben Punkt, %1.</translation>
    </message>
    <message>
        <source>one addition short: this is %1%3, not %2%3.</source>
        <translation>eine Addition zu wenig: das ist %1%3, nicht %2%3.</translation>
    </message>
    <message>
        <source>one addition too many: this is %1%3, not %2%3.</source>
        <translation>eine Addition zu viel: das ist %1%3, nicht %2%3.</translation>
    </message>
    <message>
        <source>the bits of %1 = %2b are read from the wrong end: double-and-add starts at the highest bit.</source>
        <translation>die Bits von %1 = %2b sind vom falschen Ende gelesen: Double-and-Add beginnt beim höchsten Bit.</translation>
    </message>
    <message>
        <source>this takes %1 where %2 belongs: %3.</source>
        <translation>hier steht %1, wo %2 hingehört: %3.</translation>
    </message>
    <message>
        <source>this multiplies %1 instead of %2: %3.</source>
        <translation>hier wird %1 statt %2 multipliziert: %3.</translation>
    </message>
    <message>
        <source>encryption adds the mask: C2 = M + kQ, not M − kQ.</source>
        <translation>beim Verschlüsseln wird die Maske addiert: C2 = M + kQ, nicht M − kQ.</translation>
    </message>
    <message>
        <source>this adds Q itself; the mask is kQ: C2 = M + kQ.</source>
        <translation>hier wird Q selbst addiert; die Maske ist kQ: C2 = M + kQ.</translation>
    </message>
    <message>
        <source>this adds C1 = kP; the mask is kQ: C2 = M + kQ.</source>
        <translation>hier wird C1 = kP addiert; die Maske ist kQ: C2 = M + kQ.</translation>
    </message>
    <message>
        <source>this negates x; negate y instead: %1.</source>
        <translation>hier ist x negiert; negieren Sie stattdessen y: %1.</translation>
    </message>
    <message>
        <source>decryption takes the mask away: M = C2 − dC1 = C2 + (−dC1), not C2 + dC1.</source>
        <translation>beim Entschlüsseln wird die Maske abgezogen: M = C2 − dC1 = C2 + (−dC1), nicht C2 + dC1.</translation>
    </message>
    <message>
        <source>this is C2 itself; add −dC1 to it: M = C2 + (−dC1).</source>
        <translation>das ist C2 selbst; addieren Sie −dC1 dazu: M = C2 + (−dC1).</translation>
    </message>
    <message>
        <source>this j also gives a square, but a smaller j does too: try j = 0, 1, 2, … in turn.</source>
        <translation>dieses j ergibt auch ein Quadrat, ein kleineres j aber ebenso: probieren Sie j = 0, 1, 2, … der Reihe nach.</translation>
    </message>
    <message>
        <source>for this j, x³ + ax + b mod p is no perfect square.</source>
        <translation>für dieses j ist x³ + ax + b mod p keine Quadratzahl.</translation>
    </message>
    <message>
        <source>j runs from 0 to k − 1 = %1.</source>
        <translation>j läuft von 0 bis k − 1 = %1.</translation>
    </message>
    <message>
        <source>j is missing: x = m·k + j.</source>
        <translation>j fehlt: x = m·k + j.</translation>
    </message>
    <message>
        <source>m and k are multiplied: x = m·k + j.</source>
        <translation>m und k werden multipliziert: x = m·k + j.</translation>
    </message>
    <message>
        <source>this is x³ + ax + b mod p itself; y is its square root.</source>
        <translation>das ist x³ + ax + b mod p selbst; y ist dessen Wurzel.</translation>
    </message>
    <message>
        <source>p − y is a square root modulo p too, but this lesson takes the integer square root.</source>
        <translation>p − y ist auch eine Wurzel modulo p, aber diese Lektion nimmt die ganzzahlige Wurzel.</translation>
    </message>
    <message>
        <source>this is worked out modulo p = %1; ECDSA takes %2 modulo n = %3.</source>
        <translation>das ist modulo p = %1 gerechnet; ECDSA rechnet %2 modulo n = %3.</translation>
    </message>
    <message>
        <source>the coordinates are reduced modulo n = %1; a point&apos;s coordinates stay modulo p = %2.</source>
        <translation>die Koordinaten sind modulo n = %1 reduziert; die Koordinaten eines Punkts bleiben modulo p = %2.</translation>
    </message>
    <message>
        <source>this is x(R) itself; reduce it modulo n = %1.</source>
        <translation>das ist x(R) selbst; reduzieren Sie es modulo n = %1.</translation>
    </message>
    <message>
        <source>this comes from y(R); r = x(R) mod n.</source>
        <translation>das kommt von y(R); r = x(R) mod n.</translation>
    </message>
    <message>
        <source>the sign is wrong: this is −k⁻¹ mod n.</source>
        <translation>das Vorzeichen ist falsch: das ist −k⁻¹ mod n.</translation>
    </message>
    <message>
        <source>this multiplies by k; s takes its inverse: s = k⁻¹(h + r·d) mod n.</source>
        <translation>hier wird mit k multipliziert; s braucht das Inverse: s = k⁻¹(h + r·d) mod n.</translation>
    </message>
    <message>
        <source>the sign is wrong: s = k⁻¹(h + r·d) adds r·d.</source>
        <translation>das Vorzeichen ist falsch: s = k⁻¹(h + r·d) addiert r·d.</translation>
    </message>
    <message>
        <source>k⁻¹ multiplies the whole bracket: s = k⁻¹·(h + r·d) mod n.</source>
        <translation>k⁻¹ multipliziert die ganze Klammer: s = k⁻¹·(h + r·d) mod n.</translation>
    </message>
    <message>
        <source>r is missing: s = k⁻¹(h + r·d) mod n.</source>
        <translation>r fehlt: s = k⁻¹(h + r·d) mod n.</translation>
    </message>
    <message>
        <source>this multiplies by s; %1 takes w = s⁻¹.</source>
        <translation>hier wird mit s multipliziert; %1 braucht w = s⁻¹.</translation>
    </message>
    <message>
        <source>the second term takes the public key: X = u1·G + u2·Q.</source>
        <translation>der zweite Summand nimmt den öffentlichen Schlüssel: X = u1·G + u2·Q.</translation>
    </message>
    <message>
        <source>G and Q are swapped: X = u1·G + u2·Q.</source>
        <translation>G und Q sind vertauscht: X = u1·G + u2·Q.</translation>
    </message>
    <message>
        <source>the two terms are added: X = u1·G + u2·Q.</source>
        <translation>die beiden Summanden werden addiert: X = u1·G + u2·Q.</translation>
    </message>
    <message>
        <source>x(X) is compared with r unreduced; valid means x(X) mod n = r.</source>
        <translation>x(X) ist unreduziert mit r verglichen; gültig heißt x(X) mod n = r.</translation>
    </message>
    <message>
        <source>type both coordinates, or press Inf for O.</source>
        <translation>geben Sie beide Koordinaten ein oder drücken Sie Inf für O.</translation>
    </message>
    <message>
        <source>type a number.</source>
        <translation>geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>right for your value of %1, but %1 above is wrong.</source>
        <translation>richtig für Ihren Wert von %1, aber %1 weiter oben ist falsch.</translation>
    </message>
    <message>
        <source>right for your values of %1, but those above are wrong.</source>
        <translation>richtig für Ihre Werte von %1, aber die oben sind falsch.</translation>
    </message>
    <message>
        <source>%1 Or: %2</source>
        <comment>two explanations of one value</comment>
        <translation>%1 Oder: %2</translation>
    </message>
    <message>
        <source>wrong, and so is %1 above, which it is worked out from: put that right first.</source>
        <translation>falsch, und %1 weiter oben, woraus es berechnet wird, ebenso: berichtigen Sie das zuerst.</translation>
    </message>
    <message>
        <source>this step is wrong, but %1 above is right: recompute it from there.</source>
        <translation>dieser Schritt ist falsch, aber %1 weiter oben ist richtig: rechnen Sie ihn von dort aus neu.</translation>
    </message>
    <message>
        <source>this step is wrong, but %1 above are right: recompute it from them.</source>
        <translation>dieser Schritt ist falsch, aber %1 weiter oben sind richtig: rechnen Sie ihn daraus neu.</translation>
    </message>
    <message>
        <source>this step is wrong: recompute it.</source>
        <translation>dieser Schritt ist falsch: rechnen Sie ihn neu.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a box and what the tutor says of it</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Then reduce modulo %1: add %1 while it is negative.</source>
        <translation>Dann reduzieren Sie modulo %1: addieren Sie %1, solange es negativ ist.</translation>
    </message>
    <message>
        <source>Try t = 1, 2, 3, … until %1·t mod %2 = 1, or use the extended Euclidean algorithm.</source>
        <translation>Probieren Sie t = 1, 2, 3, …, bis %1·t mod %2 = 1 ist, oder nehmen Sie den erweiterten euklidischen Algorithmus.</translation>
    </message>
    <message>
        <source>Doubling (%1, %2): λ = (3x₁² + a)·(2y₁)⁻¹ mod p = (3·%5 + %3)·(2·%2)⁻¹ mod %4.</source>
        <translation>Verdopplung von (%1, %2): λ = (3x₁² + a)·(2y₁)⁻¹ mod p = (3·%5 + %3)·(2·%2)⁻¹ mod %4.</translation>
    </message>
    <message>
        <source>O is the neutral point: O + R = R.</source>
        <translation>O ist das neutrale Element: O + R = R.</translation>
    </message>
    <message>
        <source>The two points have the same x and opposite y: their sum is O.</source>
        <translation>Die beiden Punkte haben dasselbe x und entgegengesetzte y: ihre Summe ist O.</translation>
    </message>
    <message>
        <source>Then X = λ² − 2x₁ and Y = λ(x₁ − X) − y₁, modulo %1.</source>
        <translation>Dann X = λ² − 2x₁ und Y = λ(x₁ − X) − y₁, modulo %1.</translation>
    </message>
    <message>
        <source>Adding: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹ mod p = (%1 − %2)·(%3 − %4)⁻¹ mod %5.</source>
        <translation>Addition: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹ mod p = (%1 − %2)·(%3 − %4)⁻¹ mod %5.</translation>
    </message>
    <message>
        <source>Then X = λ² − x₁ − x₂ and Y = λ(x₁ − X) − y₁, modulo %1.</source>
        <translation>Dann X = λ² − x₁ − x₂ und Y = λ(x₁ − X) − y₁, modulo %1.</translation>
    </message>
    <message>
        <source>%1 = %2·%3.</source>
        <translation>%1 = %2·%3.</translation>
    </message>
    <message>
        <source>%1 has order %2, so %3·%1 = −(%4·%1): fewer steps.</source>
        <translation>%1 hat die Ordnung %2, also ist %3·%1 = −(%4·%1): weniger Schritte.</translation>
    </message>
    <message>
        <source>%1 additions of %2 (%3 + %3 + …), or double and add along the bits of %4 = %5b.</source>
        <translation>%1 Additionen von %2 (%3 + %3 + …), oder Double-and-Add entlang der Bits von %4 = %5b.</translation>
    </message>
    <message>
        <source>%1 = %2 + %3.</source>
        <translation>%1 = %2 + %3.</translation>
    </message>
    <message>
        <source>Write the plain integer: this box does not reduce it modulo p.</source>
        <translation>Schreiben Sie die ganze Zahl hin: in diesem Feld wird nicht modulo p reduziert.</translation>
    </message>
    <message>
        <source>(x₂ − x₁)⁻¹ mod p = (%1 − %2)⁻¹ mod %3: the t with (%1 − %2)·t ≡ 1 (mod %3).</source>
        <translation>(x₂ − x₁)⁻¹ mod p = (%1 − %2)⁻¹ mod %3: das t mit (%1 − %2)·t ≡ 1 (mod %3).</translation>
    </message>
    <message>
        <source>(2y₁)⁻¹ mod p = (2·%1)⁻¹ mod %2: the t with 2·%1·t ≡ 1 (mod %2).</source>
        <translation>(2y₁)⁻¹ mod p = (2·%1)⁻¹ mod %2: das t mit 2·%1·t ≡ 1 (mod %2).</translation>
    </message>
    <message>
        <source>Multiply y₂ − y₁ = %1 by (x₂ − x₁)⁻¹ = %2, then reduce modulo %3.</source>
        <translation>Multiplizieren Sie y₂ − y₁ = %1 mit (x₂ − x₁)⁻¹ = %2, dann reduzieren Sie modulo %3.</translation>
    </message>
    <message>
        <source>Multiply 3x₁² + a = %1 by (2y₁)⁻¹ = %2, then reduce modulo %3.</source>
        <translation>Multiplizieren Sie 3x₁² + a = %1 mit (2y₁)⁻¹ = %2, dann reduzieren Sie modulo %3.</translation>
    </message>
    <message>
        <source>Work out the bracket, multiply it by λ, subtract y₁. %1</source>
        <translation>Rechnen Sie die Klammer aus, multiplizieren Sie sie mit λ, ziehen Sie y₁ ab. %1</translation>
    </message>
    <message>
        <source>%1 = (X, Y), with X and Y from λ.</source>
        <translation>%1 = (X, Y), mit X und Y aus λ.</translation>
    </message>
    <message>
        <source>−O = O.</source>
        <translation>−O = O.</translation>
    </message>
    <message>
        <source>Negating a point keeps x and takes y to p − y.</source>
        <translation>Beim Negieren eines Punkts bleibt x, und y wird zu p − y.</translation>
    </message>
    <message>
        <source>x = m·k + j = %1·%2 + j: try j = 0, 1, 2, … until x³ + ax + b mod %3 is a perfect square.</source>
        <translation>x = m·k + j = %1·%2 + j: probieren Sie j = 0, 1, 2, …, bis x³ + ax + b mod %3 eine Quadratzahl ist.</translation>
    </message>
    <message>
        <source>For each j, work out x³ + %1x + %2 mod %3 and see whether it is 0, 1, 4, 9, 16, 25, …</source>
        <translation>Rechnen Sie für jedes j x³ + %1x + %2 mod %3 aus und prüfen Sie, ob es 0, 1, 4, 9, 16, 25, … ist.</translation>
    </message>
    <message>
        <source>Reduce x³ + ax + b modulo %1 first: the remainder is a perfect square, and y is its integer square root.</source>
        <translation>Reduzieren Sie x³ + ax + b zuerst modulo %1: der Rest ist eine Quadratzahl, und y ist ihre ganzzahlige Wurzel.</translation>
    </message>
    <message>
        <source>k⁻¹ mod n = %1⁻¹ mod %2: the t with %1·t ≡ 1 (mod %2).</source>
        <translation>k⁻¹ mod n = %1⁻¹ mod %2: das t mit %1·t ≡ 1 (mod %2).</translation>
    </message>
    <message>
        <source>First k⁻¹ mod %1, the t with %2·t ≡ 1; then h + r·d mod %1; then their product mod %1.</source>
        <translation>Erst k⁻¹ mod %1, das t mit %2·t ≡ 1; dann h + r·d mod %1; dann ihr Produkt mod %1.</translation>
    </message>
    <message>
        <source>w = s⁻¹ mod n = %1⁻¹ mod %2: the t with %1·t ≡ 1 (mod %2).</source>
        <translation>w = s⁻¹ mod n = %1⁻¹ mod %2: das t mit %1·t ≡ 1 (mod %2).</translation>
    </message>
    <message>
        <source>Work out u1·G and u2·Q as multiples, then add the two points.</source>
        <translation>Berechnen Sie u1·G und u2·Q als Vielfache, dann addieren Sie die beiden Punkte.</translation>
    </message>
    <message>
        <source>Valid only when X is a point with x(X) mod n = r; here X is O.</source>
        <translation>Gültig nur, wenn X ein Punkt mit x(X) mod n = r ist; hier ist X = O.</translation>
    </message>
    <message>
        <source>Valid when x(X) mod n = r: here x(X) = %1, r = %2 and n = %3.</source>
        <translation>Gültig, wenn x(X) mod n = r: hier ist x(X) = %1, r = %2 und n = %3.</translation>
    </message>
    <message>
        <source>the sign of x is wrong: this is −%1.</source>
        <translation>das Vorzeichen von x ist falsch: das ist −%1.</translation>
    </message>
    <message>
        <source>this is worked out modulo p = %1; EdDSA takes %2 modulo ℓ = %3.</source>
        <translation>das ist modulo p = %1 gerechnet; EdDSA rechnet %2 modulo ℓ = %3.</translation>
    </message>
    <message>
        <source>type both coordinates.</source>
        <translation>geben Sie beide Koordinaten ein.</translation>
    </message>
    <message>
        <source>On ax² + y² = 1 + dx²y²: x₃ = (x₁y₂ + y₁x₂)/(1 + t), y₃ = (y₁y₂ − a·x₁x₂)/(1 − t), t = d·x₁x₂y₁y₂ mod %1, for (x₁, y₁) = %2 and (x₂, y₂) = %3.</source>
        <translation>Auf ax² + y² = 1 + dx²y²: x₃ = (x₁y₂ + y₁x₂)/(1 + t), y₃ = (y₁y₂ − a·x₁x₂)/(1 − t), t = d·x₁x₂y₁y₂ mod %1, für (x₁, y₁) = %2 und (x₂, y₂) = %3.</translation>
    </message>
    <message>
        <source>Multiply h by s, then reduce modulo ℓ = %1: ℓ, not p.</source>
        <translation>Multiplizieren Sie h mit s und reduzieren Sie dann modulo ℓ = %1: ℓ, nicht p.</translation>
    </message>
    <message>
        <source>Add r and h·s, then reduce modulo ℓ = %1.</source>
        <translation>Addieren Sie r und h·s und reduzieren Sie dann modulo ℓ = %1.</translation>
    </message>
    <message>
        <source>Reduce modulo %1 after each product: the numbers stay small.</source>
        <translation>Reduzieren Sie nach jedem Produkt modulo %1: So bleiben die Zahlen klein.</translation>
    </message>
    <message>
        <source>%1 mod p = %2⁻¹ mod %3: the number u with %2·u ≡ 1 (mod %3).</source>
        <translation>%1 mod p = %2⁻¹ mod %3: die Zahl u mit %2·u ≡ 1 (mod %3).</translation>
    </message>
    <message>
        <source>Try u = 1, 2, 3, … until %1·u mod %2 = 1, or use the extended Euclidean algorithm.</source>
        <translation>Probieren Sie u = 1, 2, 3, …, bis %1·u mod %2 = 1 ist, oder nehmen Sie den erweiterten euklidischen Algorithmus.</translation>
    </message>
    <message>
        <source>Work out the bracket first, then multiply it by E, reducing modulo %1.</source>
        <translation>Rechnen Sie zuerst die Klammer aus und multiplizieren Sie sie dann mit E, modulo %1 reduziert.</translation>
    </message>
    <message>
        <source>First Z⁻¹, the number u with %1·u ≡ 1 (mod %2); then X·u mod %2.</source>
        <translation>Zuerst Z⁻¹, die Zahl u mit %1·u ≡ 1 (mod %2); dann X·u mod %2.</translation>
    </message>
    <message>
        <source>X of 2P</source>
        <translation>X von 2P</translation>
    </message>
    <message>
        <source>Z of 2P</source>
        <translation>Z von 2P</translation>
    </message>
    <message>
        <source>X of P + Q</source>
        <translation>X von P + Q</translation>
    </message>
    <message>
        <source>Z of P + Q</source>
        <translation>Z von P + Q</translation>
    </message>
    <message>
        <source>R₁ after bit %1</source>
        <translation>R₁ nach Bit %1</translation>
    </message>
    <message>
        <source>R₀ after bit %1</source>
        <translation>R₀ nach Bit %1</translation>
    </message>
    <message>
        <source>%1 = R₀ + R₁ = %2 + %3</source>
        <translation>%1 = R₀ + R₁ = %2 + %3</translation>
    </message>
    <message>
        <source>%1 = 2·%1 = 2·%2</source>
        <translation>%1 = 2·%1 = 2·%2</translation>
    </message>
    <message>
        <source>Bit %1 of %2 = %3b is %4: %5.</source>
        <translation>Bit %1 von %2 = %3b ist %4: %5.</translation>
    </message>
    <message>
        <source>this follows the other bit: a 0 doubles R₀, a 1 doubles R₁.</source>
        <translation>das folgt dem anderen Bit: eine 0 verdoppelt R₀, eine 1 verdoppelt R₁.</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Beschriftungen</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>Fill the screen for a projector: the canvases as large as it allows, their lines and letters bolder, the buttons larger (F11 or Ctrl+Shift+P; again to leave)</source>
        <translation>Den Bildschirm für einen Beamer füllen: die Zeichenflächen so groß wie möglich, ihre Linien und Schrift kräftiger, die Schaltflächen größer (F11 oder Strg+Umschalt+P; noch einmal zum Verlassen)</translation>
    </message>
    <message>
        <source>Write beside the points what the colours say: P, Q, P+Q, 2P, each step of kP and Double and Add, each subgroup&apos;s points, and O where a sum reaches it</source>
        <translation>Neben die Punkte schreiben, was die Farben sagen: P, Q, P+Q, 2P, jeden Schritt von kP und Double-and-Add, die Punkte jeder Untergruppe und O, wo eine Summe es erreicht</translation>
    </message>
</context>
<context>
    <name>WeaknessLab</name>
    <message>
        <source>The attacks, each on a page of its own</source>
        <translation>Die Angriffe, jeder auf einer eigenen Seite</translation>
    </message>
    <message>
        <source>Weaknesses</source>
        <translation>Schwachstellen</translation>
    </message>
    <message>
        <source>Attacks</source>
        <translation>Angriffe</translation>
    </message>
</context>
<context>
    <name>WeaknessPage</name>
    <message>
        <source>Run</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Run the attack</source>
        <translation>Den Angriff starten</translation>
    </message>
    <message>
        <source>Stop the attack</source>
        <translation>Den Angriff abbrechen</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>y² = x³ + %1x + %2 over F_p, p = %3</source>
        <translation>y² = x³ + %1x + %2 über F_p, p = %3</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Fortschritt von %1</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it could not be written</source>
        <translation>sie konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>XdhTab</name>
    <message>
        <source>Curve:</source>
        <translation>Kurve:</translation>
    </message>
    <message>
        <source>The Montgomery curve and its Diffie-Hellman function</source>
        <translation>Die Montgomery-Kurve und ihre Diffie-Hellman-Funktion</translation>
    </message>
    <message>
        <source>Curve25519 (X25519)</source>
        <translation>Curve25519 (X25519)</translation>
    </message>
    <message>
        <source>Curve448 (X448)</source>
        <translation>Curve448 (X448)</translation>
    </message>
    <message>
        <source>Alice</source>
        <translation>Alice</translation>
    </message>
    <message>
        <source>Private key a:</source>
        <translation>Privater Schlüssel a:</translation>
    </message>
    <message>
        <source>Bytes in hex, little-endian, as RFC 7748 and raw keys write them; Return computes the public key</source>
        <translation>Bytes in Hexadezimal, Little-Endian, wie RFC 7748 und Rohschlüssel sie schreiben; die Eingabetaste berechnet den öffentlichen Schlüssel</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>A random private key from the system&apos;s generator</source>
        <translation>Ein zufälliger privater Schlüssel vom Zufallsgenerator des Systems</translation>
    </message>
    <message>
        <source>Bytes in hex, little-endian, as RFC 7748 and raw keys write them</source>
        <translation>Bytes in Hexadezimal, Little-Endian, wie RFC 7748 und Rohschlüssel sie schreiben</translation>
    </message>
    <message>
        <source>Bob</source>
        <translation>Bob</translation>
    </message>
    <message>
        <source>Private key b:</source>
        <translation>Privater Schlüssel b:</translation>
    </message>
    <message>
        <source>Shared secret, Alice&apos;s side step by step</source>
        <translation>Gemeinsames Geheimnis, Alices Seite Schritt für Schritt</translation>
    </message>
    <message>
        <source>Compute Shared Secret</source>
        <translation>Gemeinsames Geheimnis berechnen</translation>
    </message>
    <message>
        <source>Alice computes X(a, B), Bob X(b, A)</source>
        <translation>Alice berechnet X(a, B), Bob X(b, A)</translation>
    </message>
    <message>
        <source>k = a clamped:</source>
        <translation>k = a geklemmt:</translation>
    </message>
    <message>
        <source>a with its low bits cleared (a multiple of the cofactor) and its top bit set</source>
        <translation>a mit gelöschten untersten Bits (ein Vielfaches des Kofaktors) und gesetztem obersten Bit</translation>
    </message>
    <message>
        <source>u = B decoded:</source>
        <translation>u = B dekodiert:</translation>
    </message>
    <message>
        <source>Bob&apos;s public key as a number modulo p</source>
        <translation>Bobs öffentlicher Schlüssel als Zahl modulo p</translation>
    </message>
    <message>
        <source>Ladder: x₂ =</source>
        <translation>Leiter: x₂ =</translation>
    </message>
    <message>
        <source>The ladder&apos;s result (x₂ : z₂), u(k·B) = x₂/z₂</source>
        <translation>Das Ergebnis der Leiter (x₂ : z₂), u(k·B) = x₂/z₂</translation>
    </message>
    <message>
        <source>z₂ =</source>
        <translation>z₂ =</translation>
    </message>
    <message>
        <source>x₂·z₂^(p − 2) =</source>
        <translation>x₂·z₂^(p − 2) =</translation>
    </message>
    <message>
        <source>The u-coordinate of k·B</source>
        <translation>Die u-Koordinate von k·B</translation>
    </message>
    <message>
        <source>Alice&apos;s secret X(a, B):</source>
        <translation>Alices Geheimnis X(a, B):</translation>
    </message>
    <message>
        <source>Bob&apos;s secret X(b, A):</source>
        <translation>Bobs Geheimnis X(b, A):</translation>
    </message>
    <message>
        <source>v² = u³ + 486662·u² + u over F_p, p = 2²⁵⁵ − 19; base point u = 9</source>
        <translation>v² = u³ + 486662·u² + u über F_p, p = 2²⁵⁵ − 19; Basispunkt u = 9</translation>
    </message>
    <message>
        <source>v² = u³ + 156326·u² + u over F_p, p = 2⁴⁴⁸ − 2²²⁴ − 1; base point u = 5</source>
        <translation>v² = u³ + 156326·u² + u über F_p, p = 2⁴⁴⁸ − 2²²⁴ − 1; Basispunkt u = 5</translation>
    </message>
    <message>
        <source>Public key A = %1(a, %2):</source>
        <translation>Öffentlicher Schlüssel A = %1(a, %2):</translation>
    </message>
    <message>
        <source>Public key B = %1(b, %2):</source>
        <translation>Öffentlicher Schlüssel B = %1(b, %2):</translation>
    </message>
    <message>
        <source>The ladder takes %1 steps, one doubling and one addition each whatever the bit of k, so its time tells nothing about the key.</source>
        <translation>Die Leiter macht %1 Schritte, jeder eine Verdopplung und eine Addition, welches Bit von k auch kommt; ihre Laufzeit verrät also nichts über den Schlüssel.</translation>
    </message>
    <message>
        <source>Generate both key pairs, or type both private keys and press Return.</source>
        <translation>Erzeugen Sie beide Schlüsselpaare, oder geben Sie beide privaten Schlüssel ein und drücken Sie jeweils die Eingabetaste.</translation>
    </message>
    <message>
        <source>Both sides hold the same secret.</source>
        <translation>Beide Seiten haben dasselbe Geheimnis.</translation>
    </message>
    <message>
        <source>The two secrets differ.</source>
        <translation>Die beiden Geheimnisse sind verschieden.</translation>
    </message>
</context>
<context>
    <name>encryptionWindow</name>
    <message>
        <source>Encryption</source>
        <translation>Verschlüsselung</translation>
    </message>
    <message>
        <source>P( 0, 0)</source>
        <translation>P( 0, 0)</translation>
    </message>
    <message>
        <source>Q=dP=</source>
        <translation>Q=dP=</translation>
    </message>
    <message>
        <source>M( 0, 0)</source>
        <translation>M( 0, 0)</translation>
    </message>
    <message>
        <source>Select Another</source>
        <translation>Anderen wählen</translation>
    </message>
    <message>
        <source>SubGroup Order:</source>
        <translation>Ordnung von P:</translation>
    </message>
    <message>
        <source>C2=M+kQ=</source>
        <translation>C2=M+kQ=</translation>
    </message>
    <message>
        <source>C1=kP=</source>
        <translation>C1=kP=</translation>
    </message>
    <message>
        <source>Public Key</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>Private Key</source>
        <translation>Geheim</translation>
    </message>
    <message>
        <source>d=</source>
        <translation>d=</translation>
    </message>
    <message>
        <source>k=</source>
        <translation>k=</translation>
    </message>
    <message>
        <source>To Practice</source>
        <translation>Zum Üben</translation>
    </message>
    <message>
        <source>Check Ans</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>kQ=</source>
        <translation>kQ=</translation>
    </message>
    <message>
        <source>Decryption</source>
        <translation>Entschlüsselung</translation>
    </message>
    <message>
        <source>C1=( 0, 0)</source>
        <translation>C1=( 0, 0)</translation>
    </message>
    <message>
        <source>C2=( 0, 0)</source>
        <translation>C2=( 0, 0)</translation>
    </message>
    <message>
        <source>dC1=</source>
        <translation>dC1=</translation>
    </message>
    <message>
        <source>-dC1=</source>
        <translation>-dC1=</translation>
    </message>
    <message>
        <source>M=C2-dC1=</source>
        <translation>M=C2-dC1=</translation>
    </message>
    <message>
        <source>PlaintextToPoint</source>
        <translation>Klartext als Punkt</translation>
    </message>
    <message>
        <source>m=</source>
        <translation>m=</translation>
    </message>
    <message>
        <source>p=</source>
        <translation>p=</translation>
    </message>
    <message>
        <source>Random New</source>
        <translation>Neues Beispiel</translation>
    </message>
    <message>
        <source>Select j in [0,k-1]
so that x, y are both integer.</source>
        <translation>Wählen Sie j in [0,k-1] so,
dass x und y ganzzahlig sind.</translation>
    </message>
    <message>
        <source>j=</source>
        <translation>j=</translation>
    </message>
    <message>
        <source>x=</source>
        <translation>x=</translation>
    </message>
    <message>
        <source>a=</source>
        <translation>a=</translation>
    </message>
    <message>
        <source>b=</source>
        <translation>b=</translation>
    </message>
    <message>
        <source>ECDH</source>
        <translation>ECDH</translation>
    </message>
    <message>
        <source>Subgroup Order:</source>
        <translation>Ordnung von P:</translation>
    </message>
    <message>
        <source>Alice&apos;s Key</source>
        <translation>Alice wählt</translation>
    </message>
    <message>
        <source>Alice Sends</source>
        <translation>An Bob</translation>
    </message>
    <message>
        <source>Bob&apos;s Key</source>
        <translation>Bob wählt</translation>
    </message>
    <message>
        <source>Bob Sends</source>
        <translation>An Alice</translation>
    </message>
    <message>
        <source>Alice Gets</source>
        <translation>Alice hat</translation>
    </message>
    <message>
        <source>Bob Gets</source>
        <translation>Bob hat</translation>
    </message>
    <message>
        <source>A=aP=</source>
        <translation>A=aP=</translation>
    </message>
    <message>
        <source>B=bP=</source>
        <translation>B=bP=</translation>
    </message>
    <message>
        <source>S=aB=</source>
        <translation>S=aB=</translation>
    </message>
    <message>
        <source>S=bA=</source>
        <translation>S=bA=</translation>
    </message>
    <message>
        <source>ECDSA</source>
        <translation>ECDSA</translation>
    </message>
    <message>
        <source>G( 0, 0)</source>
        <translation>G( 0, 0)</translation>
    </message>
    <message>
        <source>Subgroup Order n=</source>
        <translation>Ordnung von G: n=</translation>
    </message>
    <message>
        <source>Message Hash</source>
        <translation>Hashwert</translation>
    </message>
    <message>
        <source>h=</source>
        <translation>h=</translation>
    </message>
    <message>
        <source>Nonce</source>
        <translation>Nonce</translation>
    </message>
    <message>
        <source>R=kG=</source>
        <translation>R=kG=</translation>
    </message>
    <message>
        <source>r=x(R) mod n=</source>
        <translation>r=x(R) mod n=</translation>
    </message>
    <message>
        <source>k⁻¹ mod n=</source>
        <translation>k⁻¹ mod n=</translation>
    </message>
    <message>
        <source>h+r·d mod n=</source>
        <translation>h+r·d mod n=</translation>
    </message>
    <message>
        <source>s=k⁻¹(h+r·d) mod n=</source>
        <translation>s=k⁻¹(h+r·d) mod n=</translation>
    </message>
    <message>
        <source>Q=dG=</source>
        <translation>Q=dG=</translation>
    </message>
    <message>
        <source>w=s⁻¹ mod n=</source>
        <translation>w=s⁻¹ mod n=</translation>
    </message>
    <message>
        <source>u1=h·w mod n=</source>
        <translation>u1=h·w mod n=</translation>
    </message>
    <message>
        <source>u2=r·w mod n=</source>
        <translation>u2=r·w mod n=</translation>
    </message>
    <message>
        <source>X=u1·G+u2·Q=</source>
        <translation>X=u1·G+u2·Q=</translation>
    </message>
    <message>
        <source>Change h</source>
        <translation>h ändern</translation>
    </message>
    <message>
        <source>ElGamal: encrypt a message point M for the owner of the public key Q</source>
        <translation>ElGamal: einen Nachrichtenpunkt M für den Inhaber des öffentlichen Schlüssels Q verschlüsseln</translation>
    </message>
    <message>
        <source>Pick another base point P on the Finite Field grid: only points of a subgroup of prime order qualify</source>
        <translation>Einen anderen Basispunkt P im Gitter des Modus Endlicher Körper wählen: Nur Punkte einer Untergruppe primer Ordnung kommen in Frage</translation>
    </message>
    <message>
        <source>Pick another message point M on the Finite Field grid: any point of the curve</source>
        <translation>Einen anderen Nachrichtenpunkt M im Gitter des Modus Endlicher Körper wählen: Jeder Punkt der Kurve ist möglich</translation>
    </message>
    <message>
        <source>The private key d, from 1 to the subgroup order − 1; press Return to use it</source>
        <translation>Der private Schlüssel d, von 1 bis zur Ordnung der Untergruppe − 1; mit der Eingabetaste übernehmen</translation>
    </message>
    <message>
        <source>The random number k of this encryption, from 1 to the subgroup order − 1; press Return to use it</source>
        <translation>Die Zufallszahl k dieser Verschlüsselung, von 1 bis zur Ordnung der Untergruppe − 1; mit der Eingabetaste übernehmen</translation>
    </message>
    <message>
        <source>Practise on a new example: work out Q, C1, kQ and C2 yourself (To Demo shows the answers)</source>
        <translation>An einem neuen Beispiel üben: Q, C1, kQ und C2 selbst ausrechnen („Zur Vorführung“ zeigt die Antworten)</translation>
    </message>
    <message>
        <source>Mark each answer with a tick or a cross; once all are right, Try Another gives a new example</source>
        <translation>Jede Antwort mit einem Haken oder einem Kreuz bewerten; sind alle richtig, gibt „Neue Aufgabe“ ein neues Beispiel</translation>
    </message>
    <message>
        <source>ElGamal: get M back from C1 and C2 with the private key d</source>
        <translation>ElGamal: M mit dem privaten Schlüssel d aus C1 und C2 zurückgewinnen</translation>
    </message>
    <message>
        <source>Practise on a new example: work out dC1, −dC1 and M yourself (To Demo shows the answers)</source>
        <translation>An einem neuen Beispiel üben: dC1, −dC1 und M selbst ausrechnen („Zur Vorführung“ zeigt die Antworten)</translation>
    </message>
    <message>
        <source>The plaintext m: the number that is to become a point</source>
        <translation>Der Klartext m: die Zahl, die zum Punkt werden soll</translation>
    </message>
    <message>
        <source>The modulus p of this example, drawn at random; it need not be a prime</source>
        <translation>Der Modul p dieses Beispiels, zufällig gezogen; er muss keine Primzahl sein</translation>
    </message>
    <message>
        <source>k: how many x are tried, x = m·k + j for j from 0 to k − 1</source>
        <translation>k: wie viele x versucht werden, x = m·k + j für j von 0 bis k − 1</translation>
    </message>
    <message>
        <source>Draw a new m, k and p; a practice stays a practice, with empty boxes</source>
        <translation>Neue m, k und p ziehen; eine Übung bleibt eine Übung, mit leeren Feldern</translation>
    </message>
    <message>
        <source>The coefficient a of the curve of the Finite Field mode</source>
        <translation>Der Koeffizient a der Kurve des Modus Endlicher Körper</translation>
    </message>
    <message>
        <source>The coefficient b of the curve of the Finite Field mode</source>
        <translation>Der Koeffizient b der Kurve des Modus Endlicher Körper</translation>
    </message>
    <message>
        <source>Practise on a new example: work out j, x and y yourself (To Demo shows the answers)</source>
        <translation>An einem neuen Beispiel üben: j, x und y selbst ausrechnen („Zur Vorführung“ zeigt die Antworten)</translation>
    </message>
    <message>
        <source>x = m·k + j</source>
        <translation>x = m·k + j</translation>
    </message>
    <message>
        <source>y = the whole square root of x³ + ax + b mod p</source>
        <translation>y = die ganzzahlige Quadratwurzel von x³ + ax + b mod p</translation>
    </message>
    <message>
        <source>ECDH: Alice and Bob agree on a shared point S, sending each other only public points</source>
        <translation>ECDH: Alice und Bob vereinbaren einen gemeinsamen Punkt S und schicken einander dabei nur öffentliche Punkte</translation>
    </message>
    <message>
        <source>Practise on a new example: work out A, B and the shared point S from both sides yourself (To Demo shows the answers)</source>
        <translation>An einem neuen Beispiel üben: A, B und den gemeinsamen Punkt S von beiden Seiten selbst ausrechnen („Zur Vorführung“ zeigt die Antworten)</translation>
    </message>
    <message>
        <source>Alice&apos;s private key a, from 1 to the subgroup order − 1; press Return to use it</source>
        <translation>Alices privater Schlüssel a, von 1 bis zur Ordnung der Untergruppe − 1; mit der Eingabetaste übernehmen</translation>
    </message>
    <message>
        <source>Bob&apos;s private key b, from 1 to the subgroup order − 1; press Return to use it</source>
        <translation>Bobs privater Schlüssel b, von 1 bis zur Ordnung der Untergruppe − 1; mit der Eingabetaste übernehmen</translation>
    </message>
    <message>
        <source>ECDSA: sign a message hash h with the private key d and verify the signature with Q</source>
        <translation>ECDSA: den Hashwert h einer Nachricht mit dem privaten Schlüssel d signieren und die Signatur mit Q verifizieren</translation>
    </message>
    <message>
        <source>Pick another base point G on the Finite Field grid: only points of a subgroup of prime order qualify</source>
        <translation>Einen anderen Basispunkt G im Gitter des Modus Endlicher Körper wählen: Nur Punkte einer Untergruppe primer Ordnung kommen in Frage</translation>
    </message>
    <message>
        <source>Practise on a new example: work out R, r, s, w, u1, u2 and X yourself (To Demo shows the answers)</source>
        <translation>An einem neuen Beispiel üben: R, r, s, w, u1, u2 und X selbst ausrechnen („Zur Vorführung“ zeigt die Antworten)</translation>
    </message>
    <message>
        <source>The signer&apos;s private key d, from 1 to n − 1; press Return to use it</source>
        <translation>Der private Schlüssel d des Unterzeichners, von 1 bis n − 1; mit der Eingabetaste übernehmen</translation>
    </message>
    <message>
        <source>The hash h of the message, from 0 to n − 1; press Return to sign it</source>
        <translation>Der Hashwert h der Nachricht, von 0 bis n − 1; mit der Eingabetaste signieren</translation>
    </message>
    <message>
        <source>The nonce k, a new random number for every signature, from 1 to n − 1; press Return to use it</source>
        <translation>Die Nonce k, für jede Signatur eine neue Zufallszahl, von 1 bis n − 1; mit der Eingabetaste übernehmen</translation>
    </message>
    <message>
        <source>r = x(R) mod n: the first half of the signature</source>
        <translation>r = x(R) mod n: die erste Hälfte der Signatur</translation>
    </message>
    <message>
        <source>k⁻¹ mod n: the number that multiplied by k gives 1</source>
        <translation>k⁻¹ mod n: die Zahl, die mit k multipliziert 1 ergibt</translation>
    </message>
    <message>
        <source>h + r·d mod n</source>
        <translation>h + r·d mod n</translation>
    </message>
    <message>
        <source>s = k⁻¹(h + r·d) mod n: the second half of the signature</source>
        <translation>s = k⁻¹(h + r·d) mod n: die zweite Hälfte der Signatur</translation>
    </message>
    <message>
        <source>w = s⁻¹ mod n: the number that multiplied by s gives 1</source>
        <translation>w = s⁻¹ mod n: die Zahl, die mit s multipliziert 1 ergibt</translation>
    </message>
    <message>
        <source>u1 = h·w mod n</source>
        <translation>u1 = h·w mod n</translation>
    </message>
    <message>
        <source>u2 = r·w mod n</source>
        <translation>u2 = r·w mod n</translation>
    </message>
    <message>
        <source>Change the hash h after signing and see whether the signature still passes</source>
        <translation>Den Hashwert h nach dem Signieren ändern und sehen, ob die Signatur noch gültig ist</translation>
    </message>
    <message>
        <source>Turn a plaintext number m into a point, so that it can be encrypted: a simplified embedding with integers, in which p is drawn at random and not tested for being prime, and x³ + ax + b mod p must be the square of a whole number</source>
        <translation>Eine Klartextzahl m in einen Punkt verwandeln, damit sie verschlüsselt werden kann: eine vereinfachte Einbettung mit ganzen Zahlen, bei der p zufällig gezogen und nicht auf Primalität geprüft wird und x³ + ax + b mod p das Quadrat einer ganzen Zahl sein muss</translation>
    </message>
    <message>
        <source>The first j from 0 on for which x³ + ax + b mod p is the square of a whole number</source>
        <translation>Das erste j ab 0, für das x³ + ax + b mod p das Quadrat einer ganzen Zahl ist</translation>
    </message>
    <message>
        <source>EdDSA</source>
        <translation>EdDSA</translation>
    </message>
    <message>
        <source>EdDSA: sign a message M with the secret scalar s on an Edwards curve and verify SB = R + hA</source>
        <translation>EdDSA: eine Nachricht M mit dem geheimen Skalar s auf einer Edwards-Kurve signieren und SB = R + hA prüfen</translation>
    </message>
    <message>
        <source>B( 0, 0)</source>
        <translation>B( 0, 0)</translation>
    </message>
    <message>
        <source>Pick another base point B on the Finite Field grid of an Edwards curve: only points of a subgroup of prime order qualify</source>
        <translation>Einen anderen Basispunkt B im Gitter einer Edwards-Kurve wählen: Nur Punkte einer Untergruppe primer Ordnung kommen in Frage</translation>
    </message>
    <message>
        <source>Practise on a new example: work out A, R, h·s, S and the verification yourself (To Demo shows the answers)</source>
        <translation>An einem neuen Beispiel üben: A, R, h·s, S und die Prüfung selbst ausrechnen („Zur Vorführung“ zeigt die Antworten)</translation>
    </message>
    <message>
        <source>Subgroup Order ℓ=</source>
        <translation>Ordnung von B: ℓ=</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Geheim</translation>
    </message>
    <message>
        <source>s=</source>
        <translation>s=</translation>
    </message>
    <message>
        <source>The signer&apos;s secret scalar s, from 1 to ℓ − 1; press Return to use it</source>
        <translation>Der geheime Skalar s, von 1 bis ℓ − 1; die Eingabetaste übernimmt ihn</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>M=</source>
        <translation>M=</translation>
    </message>
    <message>
        <source>The message M, any text; press Return to sign it</source>
        <translation>Die Nachricht M, ein beliebiger Text; die Eingabetaste signiert sie</translation>
    </message>
    <message>
        <source>r=</source>
        <translation>r=</translation>
    </message>
    <message>
        <source>The nonce r, from 1 to ℓ − 1; Ed25519 derives it from the key and the message. Press Return to use it</source>
        <translation>Die Nonce r, von 1 bis ℓ − 1; Ed25519 leitet sie aus Schlüssel und Nachricht ab. Die Eingabetaste übernimmt sie</translation>
    </message>
    <message>
        <source>A=sB</source>
        <translation>A=sB</translation>
    </message>
    <message>
        <source>R=rB</source>
        <translation>R=rB</translation>
    </message>
    <message>
        <source>h=H(R,A,M) mod ℓ=</source>
        <translation>h=H(R,A,M) mod ℓ=</translation>
    </message>
    <message>
        <source>The challenge h: SHA-512 of R, A and M, read as a number as RFC 8032 does, modulo ℓ</source>
        <translation>Die Herausforderung h: SHA-512 von R, A und M, als Zahl gelesen wie in RFC 8032, modulo ℓ</translation>
    </message>
    <message>
        <source>h·s mod ℓ=</source>
        <translation>h·s mod ℓ=</translation>
    </message>
    <message>
        <source>h·s mod ℓ: the challenge times the secret scalar</source>
        <translation>h·s mod ℓ: die Herausforderung mal den geheimen Skalar</translation>
    </message>
    <message>
        <source>S=r+h·s mod ℓ=</source>
        <translation>S=r+h·s mod ℓ=</translation>
    </message>
    <message>
        <source>S = (r + h·s) mod ℓ: the signature is (R, S)</source>
        <translation>S = (r + h·s) mod ℓ: Die Signatur ist (R, S)</translation>
    </message>
    <message>
        <source>SB=</source>
        <translation>SB=</translation>
    </message>
    <message>
        <source>hA=</source>
        <translation>hA=</translation>
    </message>
    <message>
        <source>R+hA=</source>
        <translation>R+hA=</translation>
    </message>
    <message>
        <source>Alter the message after signing: the verifier&apos;s h changes, and SB no longer equals R + hA</source>
        <translation>Die Nachricht nach dem Signieren ändern: Das h der Prüfung ändert sich, und SB ist nicht mehr R + hA</translation>
    </message>
    <message>
        <source>Change M</source>
        <translation>M ändern</translation>
    </message>
    <message>
        <source>The formula for the first answer that is empty or wrong, with your numbers; press again for the next step</source>
        <translation>Die Formel für die erste leere oder falsche Antwort, mit Ihren Zahlen; erneut drücken für den nächsten Schritt</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
</context>
<context>
    <name>ladderWindow</name>
    <message>
        <source>Montgomery Ladder</source>
        <translation>Montgomery-Leiter</translation>
    </message>
    <message>
        <source>P( 0, 0)</source>
        <translation>P( 0, 0)</translation>
    </message>
    <message>
        <source>Pick another point P on the Finite Field grid</source>
        <translation>Einen anderen Punkt P im Gitter des Modus Endlicher Körper wählen</translation>
    </message>
    <message>
        <source>Select Another</source>
        <translation>Anderen wählen</translation>
    </message>
    <message>
        <source>Practise on a new example: work out the pair (R₀, R₁) after every bit yourself (To Demo shows the answers)</source>
        <translation>An einem neuen Beispiel üben: das Paar (R₀, R₁) nach jedem Bit selbst ausrechnen („Zur Vorführung“ zeigt die Antworten)</translation>
    </message>
    <message>
        <source>To Practice</source>
        <translation>Zum Üben</translation>
    </message>
    <message>
        <source>Order of P=</source>
        <translation>Ordnung von P:</translation>
    </message>
    <message>
        <source>Scalar</source>
        <translation>Skalar</translation>
    </message>
    <message>
        <source>k=</source>
        <translation>k=</translation>
    </message>
    <message>
        <source>The scalar k, from 1 to 31; press Return to use it</source>
        <translation>Der Skalar k, von 1 bis 31; die Eingabetaste übernimmt ihn</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>Bit</translation>
    </message>
    <message>
        <source>R₀ = mP</source>
        <translation>R₀ = mP</translation>
    </message>
    <message>
        <source>R₁ = (m + 1)P</source>
        <translation>R₁ = (m + 1)P</translation>
    </message>
    <message>
        <source>Show the next pair (R₀, R₁) on the Finite Field grid, bit by bit</source>
        <translation>Das nächste Paar (R₀, R₁) im Gitter zeigen, Bit für Bit</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Mark each answer with a tick or a cross; once all are right, Try Another gives a new example</source>
        <translation>Jede Antwort mit einem Haken oder einem Kreuz bewerten; sind alle richtig, gibt „Neue Aufgabe“ ein neues Beispiel</translation>
    </message>
    <message>
        <source>Check Ans</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>The formula for the first answer that is empty or wrong, with your numbers; press again for the next step</source>
        <translation>Die Formel für die erste leere oder falsche Antwort, mit Ihren Zahlen; erneut drücken für den nächsten Schritt</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
</context>
</TS>
