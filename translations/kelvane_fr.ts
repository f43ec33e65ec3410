<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Kelvane</source>
        <translation>À propos de Kelvane</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Kelvane %1&lt;/h3&gt;&lt;p&gt;Kelvane teaches the arithmetic behind elliptic-curve cryptography: the tables of a small field F_p, the points of a curve y² = x³ + ax + b over F_p and over the real numbers, how points add up, their multiples and subgroups, and, with curve points, ElGamal encryption and decryption, the mapping of a plaintext to a point, ECDH key agreement and ECDSA signatures, each shown step by step and then practised. Its Large Curves window does the same arithmetic on the standard curves that protect the internet, with numbers of hundreds of digits, and holds a lab of attacks on the discrete logarithm that shows why they are safe.&lt;/p&gt;&lt;p&gt;Kelvane is free software: you may share and change it under the terms of the GNU General Public License, version 3 or, at your choice, any later version (GPL-3.0-or-later). It comes with no warranty.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Kelvane %1&lt;/h3&gt;&lt;p&gt;Kelvane enseigne l’arithmétique qui sous-tend la cryptographie sur les courbes elliptiques&#xa0;: les tables d’un petit corps F_p, les points d’une courbe y² = x³ + ax + b sur F_p et sur les nombres réels, la façon dont les points s’additionnent, leurs multiples et leurs sous-groupes et, avec des points de la courbe, le chiffrement et le déchiffrement d’ElGamal, la représentation d’un texte clair par un point, l’échange de clés ECDH et les signatures ECDSA, chaque fois montrés pas à pas puis mis en pratique. Sa fenêtre «&#xa0;Grandes courbes&#xa0;» fait les mêmes calculs sur les courbes standard qui protègent Internet, avec des nombres de plusieurs centaines de chiffres, et abrite un laboratoire d’attaques contre le logarithme discret qui montre pourquoi ces courbes sont sûres.&lt;/p&gt;&lt;p&gt;Kelvane est un logiciel libre&#xa0;: vous pouvez le partager et le modifier selon les termes de la licence publique générale GNU, version 3 ou, à votre choix, toute version ultérieure (GPL-3.0-or-later). Il est fourni sans aucune garantie.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The Kelvane icon</source>
        <translation>L’icône de Kelvane</translation>
    </message>
</context>
<context>
    <name>AnswerMark</name>
    <message>
        <source>right</source>
        <translation>juste</translation>
    </message>
    <message>
        <source>wrong</source>
        <translation>faux</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>pas de nombre</translation>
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
        <translation>en décimal, ou en hexadécimal après 0x</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Au hasard</translation>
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
        <translation>un entier&#xa0;: en décimal, ou en hexadécimal après 0x</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>Calculer</translation>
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
        <translation>bits de n</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Brute force</source>
        <translation>Force brute</translation>
    </message>
    <message>
        <source>Baby-step giant-step</source>
        <translation>Pas de bébé, pas de géant</translation>
    </message>
    <message>
        <source>Pollard rho</source>
        <translation>Rho de Pollard</translation>
    </message>
    <message>
        <source>Age of the universe</source>
        <translation>Âge de l’univers</translation>
    </message>
    <message>
        <source>Forecast for rho</source>
        <translation>Prévision pour rho</translation>
    </message>
    <message>
        <source>Forecast to the sizes in use</source>
        <translation>Prévision jusqu’aux tailles en usage</translation>
    </message>
    <message>
        <source>age of the universe</source>
        <translation>âge de l’univers</translation>
    </message>
    <message>
        <source>Published records</source>
        <translation>Records publiés</translation>
    </message>
    <message>
        <source>%1, solved %2: %3 days</source>
        <translation>%1, résolu le %2&#xa0;: %3 jours</translation>
    </message>
    <message numerus="yes">
        <source>Forecast on %n cores, to the sizes in use</source>
        <translation>
            <numerusform>Prévision sur le seul cœur, jusqu’aux tailles en usage</numerusform>
            <numerusform>Prévision sur %n cœurs, jusqu’aux tailles en usage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AttackLab</name>
    <message>
        <source>Attack</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source> bits</source>
        <translation> bits</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Graine&#xa0;:</translation>
    </message>
    <message>
        <source>random</source>
        <translation>aléatoire</translation>
    </message>
    <message>
        <source>New Curve</source>
        <translation>Nouvelle courbe</translation>
    </message>
    <message>
        <source>Attack the Chosen Curve</source>
        <translation>Attaquer la courbe choisie</translation>
    </message>
    <message>
        <source>Choose a size and press &quot;New Curve&quot;, or attack the curve chosen above.</source>
        <translation>Choisissez une taille et appuyez sur «&#xa0;Nouvelle courbe&#xa0;», ou attaquez la courbe choisie plus haut.</translation>
    </message>
    <message>
        <source>Attacks: find k from P and Q = kP</source>
        <translation>Attaques&#xa0;: trouver k à partir de P et de Q = kP</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Group operations</source>
        <translation>Opérations de groupe</translation>
    </message>
    <message>
        <source>Brute force</source>
        <translation>Force brute</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Baby-step giant-step</source>
        <translation>Pas de bébé, pas de géant</translation>
    </message>
    <message>
        <source>Pollard rho</source>
        <translation>Rho de Pollard</translation>
    </message>
    <message>
        <source>Threads:</source>
        <translation>Threads&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 to 18446744073709551615.</source>
        <translation>La graine doit être un entier de 0 à 18446744073709551615.</translation>
    </message>
    <message>
        <source>Looking for a curve of %1 bits with a prime number of points…</source>
        <translation>Recherche d’une courbe de %1 bits dont le nombre de points est premier…</translation>
    </message>
    <message>
        <source>Counting the points of the curve chosen above…</source>
        <translation>Comptage des points de la courbe choisie plus haut…</translation>
    </message>
    <message>
        <source>The curve chosen above has a p of %1 bits; the lab attacks curves of up to %2 bits. Type a smaller one under &quot;Custom…&quot;.</source>
        <translation>Le p de la courbe choisie plus haut a %1 bits&#xa0;; le laboratoire attaque des courbes d’au plus %2 bits. Saisissez-en une plus petite sous «&#xa0;Personnalisée…&#xa0;».</translation>
    </message>
    <message>
        <source>The curve chosen above cannot be attacked here: %1</source>
        <translation>La courbe choisie plus haut ne peut pas être attaquée ici&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hides a k on the curve chosen above, with P = G and Q = kG.</source>
        <translation>Cache un k sur la courbe choisie plus haut, avec P = G et Q = kG.</translation>
    </message>
    <message>
        <source>n = %1 points, a prime of %2 bits</source>
        <translation>n = %1 points, un nombre premier de %2 bits</translation>
    </message>
    <message>
        <source>Baby-step table: %1 for %2 baby steps</source>
        <translation>Table des pas de bébé&#xa0;: %1 pour %2 pas de bébé</translation>
    </message>
    <message>
        <source>only up to %1 bits</source>
        <translation>seulement jusqu’à %1 bits</translation>
    </message>
    <message>
        <source>running…</source>
        <translation>en cours…</translation>
    </message>
    <message>
        <source>No curve: the search was cancelled.</source>
        <translation>Aucune courbe&#xa0;: la recherche a été annulée.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>k = %1, and kP = Q</source>
        <translation>k = %1, et kP = Q</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>annulée</translation>
    </message>
    <message>
        <source>Q is not a multiple of P</source>
        <translation>Q n’est pas un multiple de P</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusée</translation>
    </message>
    <message>
        <source>128 bits</source>
        <translation>128 bits</translation>
    </message>
    <message>
        <source>160 bits</source>
        <translation>160 bits</translation>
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
        <translation>%1 points
P = G d’ordre premier n = %2 (%3 bits)</translation>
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
        <translation>y² = x³ + ax + b sur F_p
p = %1, un nombre premier de %2 bits
a = %3
b = %4
%5
P = %6
Q = kP = %7
k est caché&#xa0;: retrouvez-le.</translation>
    </message>
    <message>
        <source>The fastest layout needs %1, more than
the limit of %2, so %3 giant steps.</source>
        <translation>La répartition la plus rapide demanderait %1, plus que
la limite de %2, d’où %3 pas de géant.</translation>
    </message>
    <message>
        <source>Lab curve:</source>
        <translation>Courbe du labo&#xa0;:</translation>
    </message>
    <message>
        <source>Attack the Published Q</source>
        <translation>Attaquer le Q publié</translation>
    </message>
    <message>
        <source>A run kept in a checkpoint</source>
        <translation>Un calcul conservé dans un fichier de reprise</translation>
    </message>
    <message>
        <source>Open Checkpoint…</source>
        <translation>Ouvrir un fichier de reprise…</translation>
    </message>
    <message>
        <source>Follow a run of kelvane-calc dlog --checkpoint or of kelvane-rho, a class&apos;s too, as it goes.</source>
        <translation>Suivez pendant qu’il avance un calcul de kelvane-calc dlog --checkpoint ou de kelvane-rho, celui d’une classe aussi.</translation>
    </message>
    <message>
        <source>%1, Certicom&apos;s published P and Q:
%2</source>
        <translation>%1, P et Q publiés par Certicom&#xa0;:
%2</translation>
    </message>
    <message>
        <source>%1, with a k of the lab&apos;s:
%2</source>
        <translation>%1, avec un k choisi par le labo&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Measuring what a step of Pollard rho costs on fields of 1 to 9 words…</source>
        <translation>Mesure du coût d’un pas de rho de Pollard sur des corps de 1 à 9 mots…</translation>
    </message>
    <message>
        <source>Hiding a k on %1…</source>
        <translation>Un k est caché sur %1…</translation>
    </message>
    <message>
        <source>%1 has no published Q and k in the lab&apos;s records</source>
        <translation>Le labo ne connaît pas de Q ni de k publiés pour %1</translation>
    </message>
    <message>
        <source>k = %1, and kP = Q: the k published for %2</source>
        <translation>k = %1, et kP = Q&#xa0;: le k publié pour %2</translation>
    </message>
    <message>
        <source>%1: at least %2 years</source>
        <translation>%1&#xa0;: au moins %2 ans</translation>
    </message>
    <message numerus="yes">
        <source>Pollard rho on all %n cores of this machine, at what a step costs on each size&apos;s own arithmetic (on one core: %1 steps a second at 64 bits, %2 at 128, %3 at 256, %4 at 521), the start and the waiting left out:</source>
        <translation>
            <numerusform>Rho de Pollard sur le seul cœur de cette machine, au coût d’un pas dans l’arithmétique propre à chaque taille (sur un cœur&#xa0;: %1 pas par seconde à 64 bits, %2 à 128, %3 à 256, %4 à 521), sans le démarrage ni l’attente&#xa0;:</numerusform>
            <numerusform>Rho de Pollard sur les %n cœurs de cette machine, au coût d’un pas dans l’arithmétique propre à chaque taille (sur un cœur&#xa0;: %1 pas par seconde à 64 bits, %2 à 128, %3 à 256, %4 à 521), sans le démarrage ni l’attente&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Published records (purple): %1</source>
        <translation>Records publiés (en violet)&#xa0;: %1</translation>
    </message>
    <message>
        <source>Open Checkpoint</source>
        <translation>Ouvrir un fichier de reprise</translation>
    </message>
    <message>
        <source>Checkpoints (*.checkpoint);;All files (*)</source>
        <translation>Fichiers de reprise (*.checkpoint);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>a curve over p of %1 bits</source>
        <translation>une courbe sur p de %1 bits</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 steps of the %3 expected (√(πn/4)), %4 distinguished points, %5 s, %n threads in the latest of its runs</source>
        <translation>
            <numerusform>%1&#xa0;: %2 pas sur les %3 attendus (√(πn/4)), %4 points distingués, %5 s, %n thread lors de son dernier calcul</numerusform>
            <numerusform>%1&#xa0;: %2 pas sur les %3 attendus (√(πn/4)), %4 points distingués, %5 s, %n threads lors de son dernier calcul</numerusform>
        </translation>
    </message>
    <message>
        <source>Solved: k = %1</source>
        <translation>Résolu&#xa0;: k = %1</translation>
    </message>
    <message>
        <source>Run brute force</source>
        <translation>Lancer la force brute</translation>
    </message>
    <message>
        <source>Brute force progress</source>
        <translation>Avancement de la force brute</translation>
    </message>
    <message>
        <source>Run baby-step giant-step</source>
        <translation>Lancer pas de bébé, pas de géant</translation>
    </message>
    <message>
        <source>Baby-step giant-step progress</source>
        <translation>Avancement de pas de bébé, pas de géant</translation>
    </message>
    <message>
        <source>Run Pollard rho</source>
        <translation>Lancer le rho de Pollard</translation>
    </message>
    <message>
        <source>Pollard rho progress</source>
        <translation>Avancement du rho de Pollard</translation>
    </message>
    <message>
        <source>Time of each attack against the bits of n</source>
        <translation>Durée de chaque attaque selon les bits de n</translation>
    </message>
    <message>
        <source>Forecast of each attack against the bits of n</source>
        <translation>Prévision de chaque attaque selon les bits de n</translation>
    </message>
    <message>
        <source>the order n of G is not prime.</source>
        <translation>l’ordre n de G n’est pas premier.</translation>
    </message>
    <message>
        <source>2^%1 bytes</source>
        <translation>2^%1 octets</translation>
    </message>
    <message>
        <source>The fastest layout needs %1, more than
the limit of %2: about 2^%3 operations,
too many to finish (at most 2^%4).</source>
        <translation>La répartition la plus rapide demanderait %1, plus que
la limite de %2&#xa0;: environ 2^%3 opérations,
trop pour finir (au plus 2^%4).</translation>
    </message>
    <message>
        <source>cannot finish within memory</source>
        <translation>impossible dans la mémoire disponible</translation>
    </message>
</context>
<context>
    <name>BiasedNoncePage</name>
    <message>
        <source>Biased nonces: a few known bits of every k</source>
        <translation>Nonces biaisés&#xa0;: quelques bits connus de chaque k</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What went wrong:&lt;/b&gt; each nonce k had ℓ of its bits known or zero (a short random number, a timing leak). Every signature then says that k = s⁻¹(h + r·d) mod n is small, and together they form a hidden-number problem: the key sits in an unusually short vector of a lattice, which LLL and BKZ (here by fplll) find. About bits(n)/ℓ signatures and a few more suffice.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How standards prevent it:&lt;/b&gt; k must be uniform in [1, n − 1] (FIPS 186 gives two ways to draw it without bias), computed in constant time; RFC 6979 derives it from a hash of the key and the message.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ce qui a mal tourné&#xa0;:&lt;/b&gt; chaque nonce k avait ℓ de ses bits connus ou nuls (un nombre aléatoire trop court, une fuite temporelle). Chaque signature dit alors que k = s⁻¹(h + r·d) mod n est petit, et ensemble elles forment un problème du nombre caché&#xa0;: la clé se trouve dans un vecteur anormalement court d’un réseau, que LLL et BKZ (ici par fplll) trouvent. Environ bits(n)/ℓ signatures, et quelques-unes de plus, suffisent.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Comment les normes l’empêchent&#xa0;:&lt;/b&gt; k doit être uniforme dans [1, n − 1] (FIPS 186 donne deux façons de le tirer sans biais) et calculé en temps constant&#xa0;; la RFC 6979 le dérive d’une empreinte de la clé et du message.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>known bits ℓ</source>
        <translation>bits connus ℓ</translation>
    </message>
    <message>
        <source>signatures</source>
        <translation>signatures</translation>
    </message>
    <message>
        <source>How many bits of each nonce the attacker knows</source>
        <translation>Combien de bits de chaque nonce l’attaquant connaît</translation>
    </message>
    <message>
        <source>top bits zero</source>
        <translation>bits de poids fort nuls</translation>
    </message>
    <message>
        <source>top bits known</source>
        <translation>bits de poids fort connus</translation>
    </message>
    <message>
        <source>bottom bits known</source>
        <translation>bits de poids faible connus</translation>
    </message>
    <message>
        <source>Which bits of the nonce leak</source>
        <translation>Quels bits du nonce fuient</translation>
    </message>
    <message>
        <source>as few as work</source>
        <translation>le moins possible</translation>
    </message>
    <message>
        <source>How many signatures the lattice takes; at the lowest, as few as work, tried in turn</source>
        <translation>Combien de signatures le réseau prend&#xa0;; tout en bas, le moins possible, essayé tour à tour</translation>
    </message>
    <message>
        <source>Known bits ℓ:</source>
        <translation>Bits connus ℓ&#xa0;:</translation>
    </message>
    <message>
        <source>Which bits:</source>
        <translation>Quels bits&#xa0;:</translation>
    </message>
    <message>
        <source>Signatures:</source>
        <translation>Signatures&#xa0;:</translation>
    </message>
    <message>
        <source>signatures the key took</source>
        <translation>signatures pour la clé</translation>
    </message>
    <message>
        <source>%1 signatures by a fresh key, each nonce with %2 known bits.</source>
        <translation>%1 signatures par une nouvelle clé, chaque nonce avec %2 bits connus.</translation>
    </message>
    <message>
        <source>%1 signatures: a lattice of dimension %2, reduced by %3 in %4 s: the key.</source>
        <translation>%1 signatures&#xa0;: un réseau de dimension %2, réduit par %3 en %4 s&#xa0;: la clé.</translation>
    </message>
    <message>
        <source>%1 signatures: a lattice of dimension %2, reduced by %3 in %4 s: no key.</source>
        <translation>%1 signatures&#xa0;: un réseau de dimension %2, réduit par %3 en %4 s&#xa0;: pas de clé.</translation>
    </message>
    <message>
        <source>LLL and BKZ</source>
        <translation>LLL et BKZ</translation>
    </message>
    <message>
        <source>d·G is the public key: the key is found.</source>
        <translation>d·G est la clé publique&#xa0;: la clé est trouvée.</translation>
    </message>
    <message>
        <source>No key: more signatures or more known bits are needed.</source>
        <translation>Pas de clé&#xa0;: il faut plus de signatures ou plus de bits connus.</translation>
    </message>
</context>
<context>
    <name>CanvasAccessible</name>
    <message>
        <source>O, the point at infinity</source>
        <translation>O, le point à l’infini</translation>
    </message>
    <message>
        <source>picked as P</source>
        <translation>choisi comme P</translation>
    </message>
    <message>
        <source>picked as Q</source>
        <translation>choisi comme Q</translation>
    </message>
    <message>
        <source>%1P by double and add</source>
        <translation>%1P par doublements et additions</translation>
    </message>
    <message>
        <source>in the subgroup of order %1</source>
        <translation>dans le sous-groupe d’ordre %1</translation>
    </message>
    <message>
        <source>in the subgroup generated by %1, of order %2</source>
        <translation>dans le sous-groupe engendré par %1, d’ordre %2</translation>
    </message>
</context>
<context>
    <name>ChartAccessible</name>
    <message>
        <source>Bits of n</source>
        <translation>Bits de n</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d’informations.
</translation>
    </message>
    <message>
        <source>a,b,p</source>
        <translation>a,b,p</translation>
    </message>
    <message>
        <source>Enter a mode: tables (the default), finite-field or curves.</source>
        <translation>Passer dans un mode&#xa0;: tables (par défaut), finite-field ou curves.</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>mode</translation>
    </message>
    <message>
        <source>Pick a point as a click does; up to twice. In the finite-field mode x and y are whole numbers; in the curves mode real ones, x naming the point and the sign of y its branch (y is checked to within 0.05).</source>
        <translation>Choisir un point comme le fait un clic&#xa0;; au plus deux fois. Dans le mode finite-field, x et y sont des entiers&#xa0;; dans le mode curves, des réels&#xa0;: x désigne le point et le signe de y sa branche (y est vérifié à 0.05 près).</translation>
    </message>
    <message>
        <source>x,y</source>
        <translation>x,y</translation>
    </message>
    <message>
        <source>Press &quot;kP&quot; N times after one --select (finite-field mode).</source>
        <translation>Appuyer N fois sur «&#xa0;kP&#xa0;» après un --select (mode finite-field).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Press &quot;Sub-Group&quot; N times (finite-field mode).</source>
        <translation>Appuyer N fois sur «&#xa0;Sous-groupe&#xa0;» (mode finite-field).</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Save a .png picture at 1 (the default), 2 or 4 times the screen&apos;s size.</source>
        <translation>Enregistrer une image .png à 1 (par défaut), 2 ou 4 fois la taille de l’écran.</translation>
    </message>
    <message>
        <source>--%1 can be given only once.</source>
        <translation>--%1 ne peut être donné qu’une fois.</translation>
    </message>
    <message>
        <source>--curve takes three whole numbers a,b,p, as in 2,2,17, not &apos;%1&apos;.</source>
        <translation>--curve attend trois entiers a,b,p, comme 2,2,17, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown mode &apos;%1&apos;: use tables, finite-field or curves.</source>
        <translation>Mode inconnu «&#xa0;%1&#xa0;»&#xa0;: utilisez tables, finite-field ou curves.</translation>
    </message>
    <message>
        <source>--scale takes 1, 2 or 4, not &apos;%1&apos;.</source>
        <translation>--scale attend 1, 2 ou 4, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--scale sets the size of a saved picture: it needs --save.</source>
        <translation>--scale fixe la taille d’une image enregistrée&#xa0;: il lui faut --save.</translation>
    </message>
    <message>
        <source>--select can be given at most twice.</source>
        <translation>--select peut être donné au plus deux fois.</translation>
    </message>
    <message>
        <source>--select picks points in the finite-field or curves mode: add --mode.</source>
        <translation>--select choisit des points dans le mode finite-field ou curves&#xa0;: ajoutez --mode.</translation>
    </message>
    <message>
        <source>--select takes two whole numbers x,y in the finite-field mode, as in 5,1, not &apos;%1&apos;.</source>
        <translation>--select attend dans le mode finite-field deux entiers x,y, comme 5,1, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--select takes two numbers x,y in the curves mode, as in -1.2,0.9, not &apos;%1&apos;.</source>
        <translation>--select attend dans le mode curves deux nombres x,y, comme -1.2,0.9, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--%1 takes a whole number from 0 to %2, not &apos;%3&apos;.</source>
        <translation>--%1 attend un entier de 0 à %2, et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>--kp and --subgroup cannot be combined: &quot;Sub-Group&quot; ends the multiples of P.</source>
        <translation>--kp et --subgroup ne peuvent pas être combinés&#xa0;: «&#xa0;Sous-groupe&#xa0;» met fin aux multiples de P.</translation>
    </message>
    <message>
        <source>--%1 presses a button of the finite-field mode: add --mode finite-field.</source>
        <translation>--%1 appuie sur un bouton du mode finite-field&#xa0;: ajoutez --mode finite-field.</translation>
    </message>
    <message>
        <source>--kp needs exactly one --select: &quot;kP&quot; walks the multiples of the picked P.</source>
        <translation>--kp exige exactement un --select&#xa0;: «&#xa0;kP&#xa0;» parcourt les multiples du P choisi.</translation>
    </message>
    <message>
        <source>--subgroup cannot be combined with --select: &quot;Sub-Group&quot; clears the picked points.</source>
        <translation>--subgroup ne peut pas être combiné avec --select&#xa0;: «&#xa0;Sous-groupe&#xa0;» efface les points choisis.</translation>
    </message>
    <message>
        <source>Kelvane teaches the arithmetic behind elliptic-curve cryptography.
Pictures and tables are saved without a window as in
  kelvane --curve 2,2,17 --mode finite-field --select 5,1 --select 6,3 --save sum.svg
and exercise sheets with their answer key as in
  kelvane --exercises 20 --curve 2,2,17 --kinds sum,ecdsa --seed 7 --save sheet.pdf</source>
        <translation>Kelvane enseigne l’arithmétique qui sous-tend la cryptographie sur les courbes elliptiques.
Les images et les tables s’enregistrent sans fenêtre, par exemple avec
  kelvane --curve 2,2,17 --mode finite-field --select 5,1 --select 6,3 --save sum.svg
et les feuilles d’exercices avec leur corrigé, par exemple avec
  kelvane --exercises 20 --curve 2,2,17 --kinds sum,ecdsa --seed 7 --save sheet.pdf</translation>
    </message>
    <message>
        <source>Commit the curve y^2 = x^3 + ax + b over F_p, as &quot;Done&quot; does (e.g. 2,2,17); with --exercises, the curve of the sheet.</source>
        <translation>Valider la courbe y^2 = x^3 + ax + b sur F_p, comme le fait «&#xa0;OK&#xa0;» (p. ex. 2,2,17)&#xa0;; avec --exercises, la courbe de la feuille.</translation>
    </message>
    <message>
        <source>Save the picture of the mode (.png, .svg, .pdf) or the tables (.csv, .tex, tables mode) to the file and end, without a window; with --exercises, the sheet (.pdf, .html, or .xml for a Moodle question bank). Without --save the window opens as the other options left it.</source>
        <translation>Enregistrer l’image du mode (.png, .svg, .pdf) ou les tables (.csv, .tex, mode tables) dans le fichier et terminer, sans fenêtre&#xa0;; avec --exercises, la feuille (.pdf, .html, ou .xml pour une banque de questions Moodle). Sans --save, la fenêtre s’ouvre telle que les autres options l’ont laissée.</translation>
    </message>
    <message>
        <source>count</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>The kinds of exercise, separated by commas: %1. Default: every kind the curve allows.</source>
        <translation>Les types d’exercices, séparés par des virgules&#xa0;: %1. Par défaut&#xa0;: tous les types que la courbe permet.</translation>
    </message>
    <message>
        <source>list</source>
        <translation>liste</translation>
    </message>
    <message>
        <source>The same seed gives the same sheet. Default: a random one, printed on the sheet.</source>
        <translation>La même graine donne la même feuille. Par défaut&#xa0;: une graine au hasard, imprimée sur la feuille.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>--%1 goes with --exercises.</source>
        <translation>--%1 va avec --exercises.</translation>
    </message>
    <message>
        <source>--%1 plays a session in the window and cannot be combined with --exercises, which writes a sheet for the --curve.</source>
        <translation>--%1 joue une séance dans la fenêtre et ne peut pas être combiné avec --exercises, qui écrit une feuille pour la courbe de --curve.</translation>
    </message>
    <message>
        <source>--exercises takes a number from 1 to %1, not &apos;%2&apos;.</source>
        <translation>--exercises attend un nombre de 1 à %1, et non «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>--exercises needs the curve, as --curve a,b,p.</source>
        <translation>--exercises exige la courbe, sous la forme --curve a,b,p.</translation>
    </message>
    <message>
        <source>--exercises needs the file to write, as --save FILE (.pdf, .html or .xml).</source>
        <translation>--exercises exige le fichier à écrire, sous la forme --save FICHIER (.pdf, .html ou .xml).</translation>
    </message>
    <message>
        <source>Unknown exercise kind &apos;%1&apos;. The kinds are %2.</source>
        <translation>Type d’exercice inconnu «&#xa0;%1&#xa0;». Les types sont %2.</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to 4294967295, not &apos;%1&apos;.</source>
        <translation>--seed attend un entier de 0 à 4294967295, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--save needs the name of the file to write, and the one given is empty.</source>
        <translation>--save demande le nom du fichier à écrire, et celui donné est vide.</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cannot write to standard output.</source>
        <translation>Impossible d’écrire sur la sortie standard.</translation>
    </message>
    <message>
        <source>kelvane takes a,b,p, where kelvane-calc takes p,a,b: for a = %1, b = %2 and p = %3 give --curve %1,%2,%3.</source>
        <translation>kelvane attend a,b,p, là où kelvane-calc attend p,a,b&#xa0;: pour a = %1, b = %2 et p = %3, donnez --curve %1,%2,%3.</translation>
    </message>
    <message>
        <source>Where the answer key of a .pdf or .html sheet goes: separate, in a file of its own beside the sheet (sheet-key.html beside sheet.html); included, on pages after the exercises; or none. Default: separate for .html, included for .pdf.</source>
        <translation>Où va le corrigé d’une feuille .pdf ou .html&#xa0;: separate, dans un fichier à part à côté de la feuille (sheet-key.html à côté de sheet.html)&#xa0;; included, sur des pages après les exercices&#xa0;; none, nulle part. Par défaut&#xa0;: separate pour .html, included pour .pdf.</translation>
    </message>
    <message>
        <source>place</source>
        <translation>place</translation>
    </message>
    <message>
        <source>Unknown place &apos;%1&apos; for --key: use separate, included or none.</source>
        <translation>Place inconnue «&#xa0;%1&#xa0;» pour --key&#xa0;: utilisez separate, included ou none.</translation>
    </message>
    <message>
        <source>Open the window in View → Presentation, full screen for a projector; with --save, save the picture as the presentation draws it, its lines at least two pixels wide and its letters half as large again.</source>
        <translation>Ouvrir la fenêtre en Affichage → Présentation, en plein écran pour un vidéoprojecteur&#xa0;; avec --save, enregistrer l’image telle que la présentation la dessine, ses traits larges d’au moins deux pixels et ses lettres une fois et demie plus grandes.</translation>
    </message>
    <message>
        <source>Write a sheet of &lt;count&gt; exercises with their answer key on the --curve to the --save file, without a window. Only --curve, --save, --kinds, --seed, --key and --moodle go with it.</source>
        <translation>Écrire une feuille de &lt;nombre&gt; exercices avec leur corrigé sur la courbe de --curve dans le fichier de --save, sans fenêtre. Seules --curve, --save, --kinds, --seed, --key et --moodle vont avec.</translation>
    </message>
    <message>
        <source>How a .xml Moodle bank asks: cloze, one question per exercise with a box for every number of every step (the default); or short-answer, one question for the result, taking every common way of writing a point.</source>
        <translation>Comment une banque Moodle (.xml) interroge&#xa0;: cloze, une question par exercice avec une case pour chaque nombre de chaque étape (par défaut)&#xa0;; ou short-answer, une question sur le résultat, qui accepte toutes les façons usuelles d’écrire un point.</translation>
    </message>
    <message>
        <source>style</source>
        <translation>style</translation>
    </message>
    <message>
        <source>Unknown style &apos;%1&apos; for --moodle: use cloze or short-answer.</source>
        <translation>Style inconnu «&#xa0;%1&#xa0;» pour --moodle&#xa0;: utilisez cloze ou short-answer.</translation>
    </message>
</context>
<context>
    <name>ComputeWindow</name>
    <message>
        <source>Detail Computation</source>
        <translation>Calcul détaillé</translation>
    </message>
    <message>
        <source>Show every value of the computation at once</source>
        <translation>Afficher d’un coup toutes les valeurs du calcul</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Voir</translation>
    </message>
    <message>
        <source>Type the values one at a time: each press (or Return) checks the open box and opens the next</source>
        <translation>Saisir les valeurs une à une&#xa0;: chaque clic (ou Entrée) vérifie la case ouverte et ouvre la suivante</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Type all the values, then press Practice (or Return) to check them together</source>
        <translation>Saisir toutes les valeurs, puis appuyer sur «&#xa0;Essayer&#xa0;» (ou Entrée) pour les vérifier ensemble</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Essayer</translation>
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
        <translation>3x₁² + a comme entier, non réduit modulo p</translation>
    </message>
    <message>
        <source>y₂ − y₁ mod p</source>
        <translation>y₂ − y₁ mod p</translation>
    </message>
    <message>
        <source>The inverse of 2y₁ mod p: the number that multiplied by 2y₁ gives 1</source>
        <translation>L’inverse de 2y₁ mod p&#xa0;: le nombre qui, multiplié par 2y₁, donne 1</translation>
    </message>
    <message>
        <source>x₂ − x₁ mod p</source>
        <translation>x₂ − x₁ mod p</translation>
    </message>
    <message>
        <source>The slope λ = (3x₁² + a) · (2y₁)⁻¹ mod p</source>
        <translation>La pente λ = (3x₁² + a) · (2y₁)⁻¹ mod p</translation>
    </message>
    <message>
        <source>The inverse of x₂ − x₁ mod p: the number that multiplied by x₂ − x₁ gives 1</source>
        <translation>L’inverse de x₂ − x₁ mod p&#xa0;: le nombre qui, multiplié par x₂ − x₁, donne 1</translation>
    </message>
    <message>
        <source>X = λ² − 2x₁ mod p</source>
        <translation>X = λ² − 2x₁ mod p</translation>
    </message>
    <message>
        <source>The slope λ = (y₂ − y₁) · (x₂ − x₁)⁻¹ mod p</source>
        <translation>La pente λ = (y₂ − y₁) · (x₂ − x₁)⁻¹ mod p</translation>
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
        <translation>P+Q = P+(-P) = 0 (point à l’infini)</translation>
    </message>
    <message>
        <source>Correct!</source>
        <translation>Juste&#xa0;!</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Faux&#xa0;!</translation>
    </message>
    <message>
        <source>All Correct!</source>
        <translation>Tout est juste&#xa0;!</translation>
    </message>
    <message>
        <source>Type a number!</source>
        <translation>Saisissez un nombre&#xa0;!</translation>
    </message>
    <message>
        <source>A number in every box!</source>
        <translation>Un nombre dans chaque case&#xa0;!</translation>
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
        <translation>2P sur ax² + y² = 1 + dx²y²</translation>
    </message>
    <message>
        <source>P + Q on ax² + y² = 1 + dx²y²</source>
        <translation>P + Q sur ax² + y² = 1 + dx²y²</translation>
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
        <translation>By² = x³ + Ax² + x avec A = %1, mod %2</translation>
    </message>
    <message>
        <source>(x₂ : z₂) = (%1 : 1), from x(P)</source>
        <translation>(x₂ : z₂) = (%1 : 1), d’après x(P)</translation>
    </message>
    <message>
        <source>a24 = (A − 2)/4 = %1</source>
        <translation>a24 = (A − 2)/4 = %1</translation>
    </message>
    <message>
        <source>(x₂ : z₂) = (%1 : 1), (x₃ : z₃) = (%2 : 1), from x(P), x(Q)</source>
        <translation>(x₂ : z₂) = (%1 : 1), (x₃ : z₃) = (%2 : 1), d’après x(P), x(Q)</translation>
    </message>
    <message>
        <source>x₁ = x(Q − P) = %1, a24 = (A − 2)/4 = %2</source>
        <translation>x₁ = x(Q − P) = %1, a24 = (A − 2)/4 = %2</translation>
    </message>
    <message>
        <source>Q − P = (0, 0), whose x is 0: the x-only sum needs x(Q − P) to divide by, so there is nothing to work out here. Pick another Q.</source>
        <translation>Q − P = (0, 0), dont le x vaut 0 : la somme en x seul divise par x(Q − P), il n’y a donc rien à calculer ici. Choisissez un autre Q.</translation>
    </message>
    <message>
        <source>x-only: x(2P)</source>
        <translation>x seul : x(2P)</translation>
    </message>
    <message>
        <source>x-only: x(2P) and x(P + Q)</source>
        <translation>x seul : x(2P) et x(P + Q)</translation>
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
        <translation>Une valeur du calcul, modulo p</translation>
    </message>
    <message>
        <source>%1, modulo p</source>
        <translation>%1, modulo p</translation>
    </message>
    <message>
        <source>The formula for the first box that is empty or wrong, with your numbers; press again for the next step</source>
        <translation>La formule de la première case vide ou fausse, avec vos nombres&#xa0;; appuyez de nouveau pour l’étape suivante</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>What the tutor says</source>
        <translation>Ce que dit le tuteur</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Detail Computation</source>
        <translation>Calcul détaillé</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Detail</source>
        <translation>Détail</translation>
    </message>
    <message>
        <source>Unselect</source>
        <translation>Rechoisir</translation>
    </message>
    <message>
        <source>kP</source>
        <translation>kP</translation>
    </message>
    <message>
        <source>Sub-Group</source>
        <translation>Sous-groupe</translation>
    </message>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>k:</source>
        <translation>k:</translation>
    </message>
    <message>
        <source>Double and Add</source>
        <translation>Doubler-ajouter</translation>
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
        <translation>Table d’addition</translation>
    </message>
    <message>
        <source>Multiplicative Table</source>
        <translation>Table de multiplication</translation>
    </message>
    <message>
        <source>Inverse Table</source>
        <translation>Table des inverses</translation>
    </message>
    <message>
        <source>The coefficient a of y² = x³ + ax + b: any whole number, negative too</source>
        <translation>Le coefficient a de y² = x³ + ax + b&#xa0;: un entier quelconque, négatif aussi</translation>
    </message>
    <message>
        <source>The coefficient b of y² = x³ + ax + b: any whole number, negative too</source>
        <translation>Le coefficient b de y² = x³ + ax + b&#xa0;: un entier quelconque, négatif aussi</translation>
    </message>
    <message>
        <source>The prime p of the field F_p, from 3 to 17</source>
        <translation>Le nombre premier p du corps F_p, de 3 à 17</translation>
    </message>
    <message>
        <source>Check a, b and p and use this curve in every mode (Return in a box does the same)</source>
        <translation>Vérifier a, b et p et utiliser cette courbe dans tous les modes (Entrée dans une case fait de même)</translation>
    </message>
    <message>
        <source>Row i, column j: i + j mod p</source>
        <translation>Ligne i, colonne j&#xa0;: i + j mod p</translation>
    </message>
    <message>
        <source>Row i, column j: i · j mod p</source>
        <translation>Ligne i, colonne j&#xa0;: i · j mod p</translation>
    </message>
    <message>
        <source>Under each x: −x, which added to x gives 0, and 1/x, which multiplied by x gives 1</source>
        <translation>Sous chaque x&#xa0;: −x, qui ajouté à x donne 0, et 1/x, qui multiplié par x donne 1</translation>
    </message>
    <message>
        <source>Work out the sum of the two picked points value by value, or practise it</source>
        <translation>Calculer valeur par valeur la somme des deux points choisis, ou s’y exercer</translation>
    </message>
    <message>
        <source>Clear the picked points, so that you can pick new ones</source>
        <translation>Désélectionner les points choisis pour en choisir de nouveaux</translation>
    </message>
    <message>
        <source>Add P once more: each press shows the next multiple 2P, 3P, … up to the point at infinity</source>
        <translation>Ajouter P encore une fois&#xa0;: chaque clic montre le multiple suivant 2P, 3P, … jusqu’au point à l’infini</translation>
    </message>
    <message>
        <source>Show the subgroups of prime order, then the cyclic subgroup of each point in turn</source>
        <translation>Montrer les sous-groupes d’ordre premier, puis tour à tour le sous-groupe cyclique de chaque point</translation>
    </message>
    <message>
        <source>Clear the picked points and every drawing, and plot the curve afresh</source>
        <translation>Effacer les points choisis et tous les tracés, et redessiner la courbe</translation>
    </message>
    <message>
        <source>The k of kP for Double and Add: a whole number from 1 on</source>
        <translation>Le k de kP pour Doubler-ajouter&#xa0;: un entier à partir de 1</translation>
    </message>
    <message>
        <source>Walk from the picked P to kP by doublings and additions of P (Return in the k box does the same)</source>
        <translation>Aller du P choisi à kP par doublements et additions de P (Entrée dans la case k fait de même)</translation>
    </message>
    <message>
        <source>Open the lessons on ElGamal encryption, ECDH key agreement and ECDSA signatures with points of this curve</source>
        <translation>Ouvrir les leçons sur le chiffrement d’ElGamal, l’échange de clés ECDH et les signatures ECDSA avec des points de cette courbe</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Please enter k&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Veuillez saisir k&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;k should be a whole number&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;k doit être un entier&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;k should be at least 1&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;k doit valoir au moins 1&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;k should have at most %1 digits&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;k doit avoir au plus %1 chiffres&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Other Forms</source>
        <translation>Autres formes</translation>
    </message>
    <message>
        <source>Open the same group in the curve&apos;s other forms: the picked points and their sum mapped to each</source>
        <translation>Ouvrir le même groupe dans les autres formes de la courbe : les points choisis et leur somme envoyés dans chacune</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Open the Montgomery ladder: kP by a doubling and an addition for every bit of k, beside double-and-add</source>
        <translation>Ouvrir l’échelle de Montgomery : kP par un doublement et une addition pour chaque bit de k, à côté de doubler-et-ajouter</translation>
    </message>
    <message>
        <source>Points of the curve over F_p</source>
        <translation>Points de la courbe sur F_p</translation>
    </message>
</context>
<context>
    <name>CurveAccessible</name>
    <message>
        <source>Pointer: %1</source>
        <translation>Pointeur&#xa0;: %1</translation>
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
        <translation>x = %1&#xa0;: la courbe n’a pas de point ici</translation>
    </message>
    <message>
        <source>x = %1, y = %2</source>
        <translation>x = %1&#xa0;; y = %2</translation>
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
        <translation>y² = %1 sur %2</translation>
    </message>
    <message>
        <source>%1: 1 point and O</source>
        <translation>%1&#xa0;: 1 point et O</translation>
    </message>
    <message>
        <source>%1: %2 points and O</source>
        <translation>%1&#xa0;: %2 points et O</translation>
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
        <translation>%1 sur %2 : %3 points, O = (0, 1)</translation>
    </message>
    <message>
        <source>%1 over %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>CurveFormRow</name>
    <message>
        <source>Weierstrass</source>
        <translation>Weierstrass</translation>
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
        <translation>Forme de la courbe</translation>
    </message>
    <message>
        <source>Draw y² = x³ + ax + b, a Montgomery curve y² = x³ + Ax² + x or an Edwards curve x² + y² = 1 + dx²y²</source>
        <translation>Tracer y² = x³ + ax + b, une courbe de Montgomery y² = x³ + Ax² + x ou une courbe d’Edwards x² + y² = 1 + dx²y²</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A :</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>d :</translation>
    </message>
    <message>
        <source>Coefficient A</source>
        <translation>Coefficient A</translation>
    </message>
    <message>
        <source>Coefficient d</source>
        <translation>Coefficient d</translation>
    </message>
    <message>
        <source>A, from −10 to 10 in tenths</source>
        <translation>A, de −10 à 10 par dixièmes</translation>
    </message>
    <message>
        <source>d, from −50 to 0.9 in tenths</source>
        <translation>d, de −50 à 0,9 par dixièmes</translation>
    </message>
    <message>
        <source>Type any A and press Return</source>
        <translation>Tapez un A quelconque et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Type any d below 1 and press Return</source>
        <translation>Tapez un d quelconque inférieur à 1 et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Type a number for A</source>
        <translation>Tapez un nombre pour A</translation>
    </message>
    <message>
        <source>Type a number for d</source>
        <translation>Tapez un nombre pour d</translation>
    </message>
    <message>
        <source>d should be below 1: for d = 1 the curve falls apart into four lines</source>
        <translation>d doit être inférieur à 1 : pour d = 1, la courbe se décompose en quatre droites</translation>
    </message>
    <message>
        <source>x² + y² = 1, the circle: its sums add the angles from (0, 1), as on a clock</source>
        <translation>x² + y² = 1, le cercle : ses sommes ajoutent les angles depuis (0, 1), comme sur un cadran d’horloge</translation>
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
        <translation>%1 : d &lt; 0 n’est pas un carré, donc aucune somme ne divise par zéro</translation>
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
        <translation>%1 a un point double en (%2, 0) : A ne doit pas valoir 2 ni −2</translation>
    </message>
    <message>
        <source>%1: d &gt; 0 is a square; off the oval sums can divide by zero</source>
        <translation>%1&#xa0;: d &gt; 0 est un carré&#xa0;; hors de l’ovale, des sommes peuvent diviser par zéro</translation>
    </message>
</context>
<context>
    <name>CurveSession</name>
    <message>
        <source>Please enter a p in [3,17]</source>
        <translation>Veuillez saisir un p dans [3,17]</translation>
    </message>
    <message>
        <source>a, b and p should meet that 4a^3+27b^2!=0 (mod p)</source>
        <translation>a, b et p doivent vérifier 4a^3+27b^2!=0 (mod p)</translation>
    </message>
    <message>
        <source>p should be a prime number!</source>
        <translation>p doit être un nombre premier&#xa0;!</translation>
    </message>
    <message>
        <source>A, B and p should meet that B(A^2-4)!=0 (mod p)</source>
        <translation>A, B et p doivent vérifier B(A^2-4)!=0 (mod p)</translation>
    </message>
    <message>
        <source>a, d and p should meet that ad(a-d)!=0 (mod p)</source>
        <translation>a, d et p doivent vérifier ad(a-d)!=0 (mod p)</translation>
    </message>
    <message>
        <source>a should be a square and d a non-square mod p (else sums divide by 0)</source>
        <translation>a doit être un carré et d un non-carré mod p (sinon division par 0)</translation>
    </message>
</context>
<context>
    <name>CurveWidget</name>
    <message>
        <source>Zoom: to the right the curve grows, to the left you see more of it</source>
        <translation>Zoom&#xa0;: vers la droite la courbe grandit, vers la gauche vous en voyez davantage</translation>
    </message>
    <message>
        <source>Bring back what Undo took away</source>
        <translation>Remettre ce que ↶ a retiré</translation>
    </message>
    <message>
        <source>Take back the last point you picked</source>
        <translation>Retirer le dernier point choisi</translation>
    </message>
    <message>
        <source>Pick P, Q and R and see that (P + Q) + R and P + (Q + R) are the same point</source>
        <translation>Choisir P, Q et R et voir que (P + Q) + R et P + (Q + R) sont le même point</translation>
    </message>
    <message>
        <source>Pick P and Q and see the line through them, the third point −(Q + P) and the sum Q + P</source>
        <translation>Choisir P et Q et voir la droite qui les joint, le troisième point −(Q + P) et la somme Q + P</translation>
    </message>
    <message>
        <source>Pick P and see the tangent at P, the point −(2P) where it meets the curve again, and 2P</source>
        <translation>Choisir P et voir la tangente en P, le point −(2P) où elle recoupe la courbe, et 2P</translation>
    </message>
    <message>
        <source>Clear the picked points and set the zoom back</source>
        <translation>Effacer les points choisis et rétablir le zoom</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Agrandir</translation>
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
        <translation>Associativité</translation>
    </message>
    <message>
        <source>Third Point</source>
        <translation>3ᵉ point</translation>
    </message>
    <message>
        <source>Doubling</source>
        <translation>Tangente</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>spoken name</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>spoken name</comment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>The curve over the real numbers</source>
        <translation>La courbe sur les nombres réels</translation>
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
        <translation>Ordre de P&#xa0;: %1</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;a should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;a doit être dans [1,%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;b should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;b doit être dans [1,%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>EcdhTab</name>
    <message>
        <source>Alice: private key a, public key A = a·G</source>
        <translation>Alice&#xa0;: clé privée a, clé publique A = a·G</translation>
    </message>
    <message>
        <source>Bob: private key b, public key B = b·G</source>
        <translation>Bob&#xa0;: clé privée b, clé publique B = b·G</translation>
    </message>
    <message>
        <source>Shared secret</source>
        <translation>Secret partagé</translation>
    </message>
    <message>
        <source>Compute Shared Secret</source>
        <translation>Calculer le secret partagé</translation>
    </message>
    <message>
        <source>Alice computes a·B, x =</source>
        <translation>Alice calcule a·B, x =</translation>
    </message>
    <message>
        <source>Bob computes b·A, x =</source>
        <translation>Bob calcule b·A, x =</translation>
    </message>
    <message>
        <source>Generate or type both key pairs first.</source>
        <translation>Générez ou saisissez d’abord les deux paires de clés.</translation>
    </message>
    <message>
        <source>Each side: %1</source>
        <translation>Chaque côté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Both sides hold the same secret.</source>
        <translation>Les deux côtés détiennent le même secret.</translation>
    </message>
    <message>
        <source>The two secrets differ.</source>
        <translation>Les deux secrets diffèrent.</translation>
    </message>
    <message>
        <source>Alice computes a·B, x</source>
        <translation>Alice calcule a·B, x</translation>
    </message>
    <message>
        <source>Bob computes b·A, x</source>
        <translation>Bob calcule b·A, x</translation>
    </message>
</context>
<context>
    <name>EcdsaLesson</name>
    <message>
        <source>No k signs h=%1 with d=%2: h=%3 instead.</source>
        <translation>Aucun k ne signe h=%1 avec d=%2&#xa0;: h=%3 à la place.</translation>
    </message>
    <message>
        <source>k=%1 gives r=x(R) mod n=0, and s would not depend on d: new k=%2.</source>
        <translation>k=%1 donne r=x(R) mod n=0, et s ne dépendrait pas de d&#xa0;: nouveau k=%2.</translation>
    </message>
    <message>
        <source>k=%1 gives s=0, which has no inverse w to verify with: new k=%2.</source>
        <translation>k=%1 donne s=0, qui n’a pas d’inverse w pour vérifier&#xa0;: nouveau k=%2.</translation>
    </message>
    <message>
        <source>G=(%1,%2)</source>
        <translation>G=(%1,%2)</translation>
    </message>
    <message>
        <source>Subgroup Order n=%1</source>
        <translation>Ordre de G&#xa0;: n=%1</translation>
    </message>
    <message>
        <source>valid: x(X) mod n = r</source>
        <translation>valide&#xa0;: x(X) mod n = r</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>non valide</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;No base point here&lt;br&gt;gives r≠0 for any k!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Aucun point de base&lt;br&gt;ne donne ici r≠0&#xa0;!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>G=</source>
        <translation>G=</translation>
    </message>
    <message>
        <source>Subgroup Order n=</source>
        <translation>Ordre de G&#xa0;: n=</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;(%1,%2) gives r=0&lt;br&gt;for every k!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;(%1,%2) donne r=0&lt;br&gt;pour tout k&#xa0;!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;No k gives s≠0: h+r·d mod n=0&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Aucun k ne donne s≠0&#xa0;: h+r·d mod n=0&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;d should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;d doit être dans [1,%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;h should be in the range of [0,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;h doit être dans [0,%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;k should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;k doit être dans [1,%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>h changed from %1 to %2 after signing: (r,s) is the signature of h=%1.</source>
        <translation>h est passé de %1 à %2 après la signature&#xa0;: (r,s) est la signature de h=%1.</translation>
    </message>
    <message>
        <source>X=−R has the x of R</source>
        <translation>X=−R a le même x que R</translation>
    </message>
    <message>
        <source>x(X) mod n = r by chance</source>
        <translation>x(X) mod n = r par hasard</translation>
    </message>
    <message>
        <source>h+1 would still verify here, because %1; h−1 is used: (r,s) is the signature of h=%2, not of h=%3.</source>
        <translation>Avec h+1, la vérification réussirait encore, car %1&#xa0;; on prend donc h−1&#xa0;: (r,s) signe h=%2, pas h=%3.</translation>
    </message>
    <message>
        <source>h changed from %1 to %2 after signing, yet it still verifies, because %3 (h−1 would as well).</source>
        <translation>h est passé de %1 à %2 après la signature, mais la vérification réussit, car %3 (h−1 aussi).</translation>
    </message>
</context>
<context>
    <name>EcdsaTab</name>
    <message>
        <source>Signer: private key d, public key Q = d·G</source>
        <translation>Signataire&#xa0;: clé privée d, clé publique Q = d·G</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Message&#xa0;:</translation>
    </message>
    <message>
        <source>Pay Bob 10 coins</source>
        <translation>Payer 10 pièces à Bob</translation>
    </message>
    <message>
        <source>the text to sign</source>
        <translation>le texte à signer</translation>
    </message>
    <message>
        <source>Nonce:</source>
        <translation>Nonce&#xa0;:</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>RFC 6979</source>
        <translation>RFC 6979</translation>
    </message>
    <message>
        <source>Given:</source>
        <translation>Imposé&#xa0;:</translation>
    </message>
    <message>
        <source>k in [1, n − 1]</source>
        <translation>k ∈ [1, n − 1]</translation>
    </message>
    <message>
        <source>Low s (s ≤ n/2)</source>
        <translation>s petit (s ≤ n/2)</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signer</translation>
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
        <translation>Vérifier un message, r, s et une clé publique quelconques</translation>
    </message>
    <message>
        <source>the text the signature is for</source>
        <translation>le texte auquel se rapporte la signature</translation>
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
        <translation>Vérifier</translation>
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
        <translation>Générez ou saisissez d’abord la paire de clés du signataire.</translation>
    </message>
    <message>
        <source>Nonce</source>
        <translation>Nonce</translation>
    </message>
    <message>
        <source>s was above n/2 and is replaced by n − s.</source>
        <translation>s dépassait n/2 et est remplacé par n − s.</translation>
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
        <translation>Clé publique</translation>
    </message>
    <message>
        <source>Invalid: r lies outside [1, n − 1].</source>
        <translation>Non valide&#xa0;: r est hors de [1, n − 1].</translation>
    </message>
    <message>
        <source>Invalid: s lies outside [1, n − 1].</source>
        <translation>Non valide&#xa0;: s est hors de [1, n − 1].</translation>
    </message>
    <message>
        <source>Invalid: X is the point at infinity.</source>
        <translation>Non valide&#xa0;: X est le point à l’infini.</translation>
    </message>
    <message>
        <source>Valid: v = r.</source>
        <translation>Valide&#xa0;: v = r.</translation>
    </message>
    <message>
        <source>Invalid: v ≠ r.</source>
        <translation>Non valide&#xa0;: v ≠ r.</translation>
    </message>
    <message>
        <source>Sign with the nonce of the last signature, the mistake the Weaknesses tab turns into the private key</source>
        <translation>Signer avec le nonce de la dernière signature, l’erreur que l’onglet Faiblesses transforme en clé privée</translation>
    </message>
    <message>
        <source>Reuse the last nonce</source>
        <translation>Réutiliser le dernier nonce</translation>
    </message>
    <message>
        <source>Sign once first: there is no last nonce to reuse.</source>
        <translation>Signez d’abord une fois&#xa0;: il n’y a pas encore de dernier nonce.</translation>
    </message>
    <message>
        <source>The same nonce as the last signature, so the same r: the Weaknesses tab finds the key.</source>
        <translation>Le même nonce que pour la dernière signature, donc le même r&#xa0;: l’onglet Faiblesses trouve la clé.</translation>
    </message>
    <message>
        <source>Sign: r = (k·G).x mod n, s = k⁻¹(h + r·d) mod n</source>
        <translation>Signature&#xa0;: r = (k·G).x mod n, s = k⁻¹(h + r·d) mod n</translation>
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
        <translation>Saisir le message en octets hexadécimaux, deux chiffres par octet, pour les vecteurs de test qui ne sont pas du texte</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Message&#xa0;: %1</translation>
    </message>
    <message>
        <source>These bytes are no text: the message stays in hexadecimal.</source>
        <translation>Ces octets ne sont pas du texte&#xa0;: le message reste en hexadécimal.</translation>
    </message>
    <message>
        <source>not hexadecimal bytes: two hex digits a byte.</source>
        <translation>ce ne sont pas des octets hexadécimaux&#xa0;: deux chiffres hexadécimaux par octet.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Given nonce</source>
        <translation>Nonce donné</translation>
    </message>
    <message>
        <source>Message to verify</source>
        <translation>Message à vérifier</translation>
    </message>
    <message>
        <source>r to verify</source>
        <translation>r à vérifier</translation>
    </message>
    <message>
        <source>s to verify</source>
        <translation>s à vérifier</translation>
    </message>
    <message>
        <source>Public key x to verify</source>
        <translation>Clé publique x à vérifier</translation>
    </message>
    <message>
        <source>Public key y to verify</source>
        <translation>Clé publique y à vérifier</translation>
    </message>
</context>
<context>
    <name>EddsaLesson</name>
    <message>
        <source>hello</source>
        <translation>bonjour</translation>
    </message>
    <message>
        <source>pay Bob 5</source>
        <translation>payer 5 à Bob</translation>
    </message>
    <message>
        <source>meet at noon</source>
        <translation>rendez-vous à midi</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>No subgroup of prime order&lt;br&gt;to take B from</source>
        <translation>Aucun sous-groupe d’ordre&lt;br&gt;premier pour B</translation>
    </message>
    <message>
        <source>h: SHA-512 of &quot;x,y,x,y,M&quot; for R, A and M, read as RFC 8032 does, mod ℓ. Ed25519 also derives r from its key and M.</source>
        <translation>h&#xa0;: SHA-512 de «&#xa0;x,y,x,y,M&#xa0;» pour R, A et M, lu comme dans la RFC 8032, mod ℓ. Ed25519 tire aussi r de sa clé et de M.</translation>
    </message>
    <message>
        <source>B=(%1,%2)</source>
        <translation>B=(%1,%2)</translation>
    </message>
    <message>
        <source>Subgroup Order ℓ=%1</source>
        <translation>Ordre de B&#xa0;: ℓ=%1</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;green&apos;&gt;valid: SB = R + hA&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;green&apos;&gt;valide&#xa0;: SB = R + hA&lt;/font&gt;</translation>
    </message>
    <message>
        <source>invalid: SB ≠ R + hA</source>
        <translation>non valide&#xa0;: SB ≠ R + hA</translation>
    </message>
    <message>
        <source>B=</source>
        <translation>B=</translation>
    </message>
    <message>
        <source>Subgroup Order ℓ=</source>
        <translation>Ordre de B&#xa0;: ℓ=</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;s should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;s doit être dans [1,%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;r should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;r doit être dans [1,%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>M changed to &quot;%1&quot; after signing, yet its h is still %2: with ℓ this small two messages can share their h.</source>
        <translation>M changé en «&#xa0;%1&#xa0;» après la signature, mais son h vaut encore %2&#xa0;: avec un ℓ si petit, deux messages peuvent partager leur h.</translation>
    </message>
    <message>
        <source>M changed to &quot;%1&quot; after signing: the verifier&apos;s h is %2, not the signer&apos;s %3.</source>
        <translation>M changé en «&#xa0;%1&#xa0;» après la signature&#xa0;: le h du vérificateur vaut %2, non le %3 du signataire.</translation>
    </message>
    <message>
        <source>Choose Edwards in the&lt;br&gt;Finite Field mode</source>
        <translation>Choisissez Edwards dans&lt;br&gt;le mode Corps fini</translation>
    </message>
</context>
<context>
    <name>EddsaTab</name>
    <message>
        <source>Curve:</source>
        <translation>Courbe&#xa0;:</translation>
    </message>
    <message>
        <source>The Edwards curve and the hash of the signature scheme</source>
        <translation>La courbe d’Edwards et la fonction de hachage du schéma de signature</translation>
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
        <translation>Paire de clés</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Clé privée&#xa0;:</translation>
    </message>
    <message>
        <source>Bytes in hex, as RFC 8032 and raw keys write them; Return expands it</source>
        <translation>Octets en hexadécimal, comme les écrivent la RFC 8032 et les clés brutes&#xa0;; Entrée la développe</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>A random private key from the system&apos;s generator</source>
        <translation>Une clé privée aléatoire tirée du générateur du système</translation>
    </message>
    <message>
        <source>Bytes in hex, as RFC 8032 and raw keys write them</source>
        <translation>Octets en hexadécimal, comme les écrivent la RFC 8032 et les clés brutes</translation>
    </message>
    <message>
        <source>s = first half, clamped:</source>
        <translation>s = première moitié, ajustée&#xa0;:</translation>
    </message>
    <message>
        <source>The secret scalar: the low bits cleared, the top bit set</source>
        <translation>Le scalaire secret&#xa0;: les bits de poids faible mis à zéro, le bit de poids fort mis à un</translation>
    </message>
    <message>
        <source>prefix = second half:</source>
        <translation>préfixe = seconde moitié&#xa0;:</translation>
    </message>
    <message>
        <source>Makes the nonce r together with the message</source>
        <translation>Donne, avec le message, le nonce r</translation>
    </message>
    <message>
        <source>Public key A = s·B:</source>
        <translation>Clé publique A = s·B&#xa0;:</translation>
    </message>
    <message>
        <source>Sign</source>
        <translation>Signer</translation>
    </message>
    <message>
        <source>Message M:</source>
        <translation>Message M&#xa0;:</translation>
    </message>
    <message>
        <source>The message to sign, as text, or as hex bytes when Hex is ticked</source>
        <translation>Le message à signer, en texte ou, si Hex est coché, en octets hexadécimaux</translation>
    </message>
    <message>
        <source>Hex</source>
        <translation>Hex</translation>
    </message>
    <message>
        <source>Read both messages as hex bytes, for binary test vectors</source>
        <translation>Lire les deux messages comme des octets hexadécimaux, pour les vecteurs de test binaires</translation>
    </message>
    <message>
        <source>Context:</source>
        <translation>Contexte&#xa0;:</translation>
    </message>
    <message>
        <source>Ed448&apos;s context string, at most 255 bytes; empty for none</source>
        <translation>Le contexte d’Ed448, 255 octets au plus&#xa0;; vide s’il n’y en a pas</translation>
    </message>
    <message>
        <source>Sign M with the key pair above</source>
        <translation>Signer M avec la paire de clés ci-dessus</translation>
    </message>
    <message>
        <source>The nonce, made from the key&apos;s prefix and the message: no random number needed</source>
        <translation>Le nonce, tiré du préfixe de la clé et du message&#xa0;: aucun nombre aléatoire n’est nécessaire</translation>
    </message>
    <message>
        <source>R = r·B:</source>
        <translation>R = r·B&#xa0;:</translation>
    </message>
    <message>
        <source>The challenge h, the RFC&apos;s k</source>
        <translation>Le défi h, que la RFC appelle k</translation>
    </message>
    <message>
        <source>S = (r + h·s) mod L:</source>
        <translation>S = (r + h·s) mod L&#xa0;:</translation>
    </message>
    <message>
        <source>Signature R ‖ S:</source>
        <translation>Signature R ‖ S&#xa0;:</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Public key A:</source>
        <translation>Clé publique A&#xa0;:</translation>
    </message>
    <message>
        <source>The message the signature is checked against; change one character and it fails</source>
        <translation>Le message avec lequel la signature est vérifiée&#xa0;; changez un caractère et la vérification échoue</translation>
    </message>
    <message>
        <source>Check S·B = R + h·A</source>
        <translation>Vérifier S·B = R + h·A</translation>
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
        <translation>−x² + y² = 1 + d·x²·y² sur F_p, p = 2²⁵⁵ − 19, d = −121665/121666</translation>
    </message>
    <message>
        <source>x² + y² = 1 − 39081·x²·y² over F_p, p = 2⁴⁴⁸ − 2²²⁴ − 1</source>
        <translation>x² + y² = 1 − 39081·x²·y² sur F_p, p = 2⁴⁴⁸ − 2²²⁴ − 1</translation>
    </message>
    <message>
        <source>%1(private key):</source>
        <translation>%1(clé privée)&#xa0;:</translation>
    </message>
    <message>
        <source>r = H(prefix ‖ M) mod L:</source>
        <translation>r = H(préfixe ‖ M) mod L&#xa0;:</translation>
    </message>
    <message>
        <source>r = H(dom4 ‖ prefix ‖ M) mod L:</source>
        <translation>r = H(dom4 ‖ préfixe ‖ M) mod L&#xa0;:</translation>
    </message>
    <message>
        <source>h = H(R ‖ A ‖ M) mod L:</source>
        <translation>h = H(R ‖ A ‖ M) mod L&#xa0;:</translation>
    </message>
    <message>
        <source>h = H(dom4 ‖ R ‖ A ‖ M) mod L:</source>
        <translation>h = H(dom4 ‖ R ‖ A ‖ M) mod L&#xa0;:</translation>
    </message>
    <message>
        <source>Generate a key pair, or type a private key and press Return.</source>
        <translation>Générez une paire de clés, ou saisissez une clé privée et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>The message is not hex bytes.</source>
        <translation>Le message n’est pas une suite d’octets hexadécimaux.</translation>
    </message>
    <message>
        <source>Public key: %1</source>
        <translation>Clé publique&#xa0;: %1</translation>
    </message>
    <message>
        <source>Signature: %1</source>
        <translation>Signature&#xa0;: %1</translation>
    </message>
    <message>
        <source>Valid: S·B = R + h·A.</source>
        <translation>Valide&#xa0;: S·B = R + h·A.</translation>
    </message>
    <message>
        <source>Invalid: S is not below L. S + L would pass the equation too, so it is refused.</source>
        <translation>Non valide&#xa0;: S n’est pas inférieur à L. S + L vérifierait aussi l’équation, c’est pourquoi il est refusé.</translation>
    </message>
    <message>
        <source>Invalid: R is not a point of the curve.</source>
        <translation>Non valide&#xa0;: R n’est pas un point de la courbe.</translation>
    </message>
    <message>
        <source>Invalid: S·B ≠ R + h·A.</source>
        <translation>Non valide&#xa0;: S·B ≠ R + h·A.</translation>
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
        <translation>Ordre de P&#xa0;: %1</translation>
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
        <translation>&lt;font color=&apos;red&apos;&gt;k doit être dans [1,%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;d should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;d doit être dans [1,%1]&lt;/font&gt;</translation>
    </message>
</context>
<context>
    <name>EncryptWindow</name>
    <message>
        <source>Encryption &amp; Decryption</source>
        <translation>Chiffrement et déchiffrement</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Please finish this practice first!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Terminez d’abord cet exercice&#xa0;!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Q = dP: P added to itself d times, the public key that anyone may know</source>
        <translation>Q = dP&#xa0;: P ajouté d fois à lui-même, la clé publique que chacun peut connaître</translation>
    </message>
    <message>
        <source>C1 = kP: the first half of the ciphertext</source>
        <translation>C1 = kP&#xa0;: la première moitié du chiffré</translation>
    </message>
    <message>
        <source>kQ: Q added to itself k times, the mask laid over M</source>
        <translation>kQ&#xa0;: Q ajouté k fois à lui-même, le masque posé sur M</translation>
    </message>
    <message>
        <source>C2 = M + kQ: the second half of the ciphertext, M under its mask</source>
        <translation>C2 = M + kQ&#xa0;: la seconde moitié du chiffré, M sous son masque</translation>
    </message>
    <message>
        <source>dC1: C1 added to itself d times, the same point as kQ, since dkP = kdP</source>
        <translation>dC1&#xa0;: C1 ajouté d fois à lui-même, le même point que kQ, car dkP = kdP</translation>
    </message>
    <message>
        <source>−dC1: dC1 with its y negated mod p</source>
        <translation>−dC1&#xa0;: dC1 avec l’opposé de son y mod p</translation>
    </message>
    <message>
        <source>M = C2 + (−dC1): the message point back</source>
        <translation>M = C2 + (−dC1)&#xa0;: le point message retrouvé</translation>
    </message>
    <message>
        <source>A = aP: Alice&apos;s public point, which she sends to Bob</source>
        <translation>A = aP&#xa0;: le point public d’Alice, qu’elle envoie à Bob</translation>
    </message>
    <message>
        <source>B = bP: Bob&apos;s public point, which he sends to Alice</source>
        <translation>B = bP&#xa0;: le point public de Bob, qu’il envoie à Alice</translation>
    </message>
    <message>
        <source>S = aB: the shared point as Alice works it out, from Bob&apos;s B and her a</source>
        <translation>S = aB&#xa0;: le point partagé tel qu’Alice le calcule, à partir du B de Bob et de son a</translation>
    </message>
    <message>
        <source>S = bA: the shared point as Bob works it out, from Alice&apos;s A and his b</source>
        <translation>S = bA&#xa0;: le point partagé tel que Bob le calcule, à partir du A d’Alice et de son b</translation>
    </message>
    <message>
        <source>Q = dG: the signer&apos;s public key, with which anyone can verify</source>
        <translation>Q = dG&#xa0;: la clé publique du signataire, avec laquelle chacun peut vérifier</translation>
    </message>
    <message>
        <source>R = kG: the point of the nonce, whose x gives r</source>
        <translation>R = kG&#xa0;: le point du nonce, dont le x donne r</translation>
    </message>
    <message>
        <source>X = u1·G + u2·Q: the signature passes when x(X) mod n equals r</source>
        <translation>X = u1·G + u2·Q&#xa0;: la signature est valide quand x(X) mod n vaut r</translation>
    </message>
    <message>
        <source>A = sB: the signer&apos;s public key, with which anyone can verify</source>
        <translation>A = sB&#xa0;: la clé publique du signataire, avec laquelle chacun peut vérifier</translation>
    </message>
    <message>
        <source>R = rB: the point of the nonce, half of the signature</source>
        <translation>R = rB&#xa0;: le point du nonce, une moitié de la signature</translation>
    </message>
    <message>
        <source>S·B: B added to itself S times</source>
        <translation>S·B&#xa0;: B ajouté S fois à lui-même</translation>
    </message>
    <message>
        <source>h·A: the public key added to itself h times</source>
        <translation>h·A&#xa0;: la clé publique ajoutée h fois à elle-même</translation>
    </message>
    <message>
        <source>R + h·A: the signature passes when it is S·B</source>
        <translation>R + h·A&#xa0;: la signature est valide quand ce point vaut S·B</translation>
    </message>
</context>
<context>
    <name>ExerciseSheetDialog</name>
    <message>
        <source>Exercise Sheet</source>
        <translation>Feuille d’exercices</translation>
    </message>
    <message>
        <source>Kinds of exercise</source>
        <translation>Types d’exercices</translation>
    </message>
    <message>
        <source>Exercises:</source>
        <translation>Exercices&#xa0;:</translation>
    </message>
    <message>
        <source>Seed:</source>
        <translation>Graine&#xa0;:</translation>
    </message>
    <message>
        <source>Random Seed</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>The same seed gives the same sheet; it is printed on the sheet.</source>
        <translation>La même graine donne la même feuille&#xa0;; elle y est imprimée.</translation>
    </message>
    <message>
        <source>PDF, to print</source>
        <translation>PDF, à imprimer</translation>
    </message>
    <message>
        <source>HTML, to print or put online</source>
        <translation>HTML, à imprimer ou à mettre en ligne</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Exercises on the curve %1 over F&lt;sub&gt;%2&lt;/sub&gt; (a = %3, b = %4, p = %5).</source>
        <translation>Exercices sur la courbe %1 définie sur F&lt;sub&gt;%2&lt;/sub&gt; (a = %3, b = %4, p = %5).</translation>
    </message>
    <message>
        <source>%1 files (*.%2)</source>
        <translation>Fichiers %1 (*.%2)</translation>
    </message>
    <message>
        <source>Save Exercise Sheet</source>
        <translation>Enregistrer la feuille d’exercices</translation>
    </message>
    <message>
        <source>The seed is a whole number from 0 to 4294967295.</source>
        <translation>La graine est un entier de 0 à 4294967295.</translation>
    </message>
    <message>
        <source>No sheet can be made of these choices on this curve.</source>
        <translation>Ces choix ne donnent aucune feuille sur cette courbe.</translation>
    </message>
    <message>
        <source>%1 exists already. Press Save again to replace it.</source>
        <translation>%1 existe déjà. Appuyez de nouveau sur Enregistrer pour le remplacer.</translation>
    </message>
    <message>
        <source>Saving one exercise to %1…</source>
        <translation>Enregistrement d’un exercice dans %1…</translation>
    </message>
    <message>
        <source>Saving %1 exercises to %2…</source>
        <translation>Enregistrement de %1 exercices dans %2…</translation>
    </message>
    <message>
        <source>Saved one exercise to %1.</source>
        <translation>Un exercice enregistré dans %1.</translation>
    </message>
    <message>
        <source>Saved %1 exercises to %2.</source>
        <translation>%1 exercices enregistrés dans %2.</translation>
    </message>
    <message>
        <source>Answer key:</source>
        <translation>Corrigé&#xa0;:</translation>
    </message>
    <message>
        <source>In a file of its own</source>
        <translation>Dans un fichier à part</translation>
    </message>
    <message>
        <source>On pages after the exercises</source>
        <translation>Sur des pages après les exercices</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Saved one exercise to %1 and its answer key to %2.</source>
        <translation>Un exercice enregistré dans %1 et son corrigé dans %2.</translation>
    </message>
    <message>
        <source>Saved %1 exercises to %2 and their answer key to %3.</source>
        <translation>%1 exercices enregistrés dans %2 et leur corrigé dans %3.</translation>
    </message>
    <message>
        <source>%1 and %2 exist already. Press Save again to replace them.</source>
        <translation>%1 et %2 existent déjà. Appuyez de nouveau sur Enregistrer pour les remplacer.</translation>
    </message>
    <message>
        <source>Print the sheet and its answer key, as the PDF shows them</source>
        <translation>Imprimer la feuille et son corrigé, comme le PDF les montre</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Printed one exercise.</source>
        <translation>Un exercice imprimé.</translation>
    </message>
    <message>
        <source>Printed %1 exercises.</source>
        <translation>%1 exercices imprimés.</translation>
    </message>
    <message>
        <source>Exercise sheet</source>
        <translation>Feuille d’exercices</translation>
    </message>
    <message>
        <source>Moodle XML, every step graded (Cloze)</source>
        <translation>Moodle XML, chaque étape notée (Cloze)</translation>
    </message>
    <message>
        <source>Moodle XML, the result only (short answer)</source>
        <translation>Moodle XML, le résultat seul (réponse courte)</translation>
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
        <translation>Forme de la courbe</translation>
    </message>
    <message>
        <source>Show the curve as y² = x³ + ax + b, By² = x³ + Ax² + x or ax² + y² = 1 + dx²y²: the same group where the curve has a model in that form</source>
        <translation>Montrer la courbe sous la forme y² = x³ + ax + b, By² = x³ + Ax² + x ou ax² + y² = 1 + dx²y² : le même groupe là où la courbe a un modèle sous cette forme</translation>
    </message>
    <message>
        <source>A:</source>
        <translation>A :</translation>
    </message>
    <message>
        <source>B:</source>
        <translation>B :</translation>
    </message>
    <message>
        <source>A of By² = x³ + Ax² + x; Return shows the curve</source>
        <translation>A de By² = x³ + Ax² + x ; Entrée montre la courbe</translation>
    </message>
    <message>
        <source>B of By² = x³ + Ax² + x, not 0; Return shows the curve</source>
        <translation>B de By² = x³ + Ax² + x, non nul ; Entrée montre la courbe</translation>
    </message>
    <message>
        <source>a:</source>
        <translation>a :</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>d :</translation>
    </message>
    <message>
        <source>a of ax² + y² = 1 + dx²y², a square; Return shows the curve</source>
        <translation>a de ax² + y² = 1 + dx²y², un carré ; Entrée montre la courbe</translation>
    </message>
    <message>
        <source>d of ax² + y² = 1 + dx²y², no square; Return shows the curve</source>
        <translation>d de ax² + y² = 1 + dx²y², un non-carré ; Entrée montre la courbe</translation>
    </message>
    <message>
        <source>b:</source>
        <translation>b :</translation>
    </message>
    <message>
        <source>a of y² = x³ + ax + b; Return shows the curve</source>
        <translation>a de y² = x³ + ax + b ; Entrée montre la courbe</translation>
    </message>
    <message>
        <source>b of y² = x³ + ax + b; Return shows the curve</source>
        <translation>b de y² = x³ + ax + b ; Entrée montre la courbe</translation>
    </message>
    <message>
        <source>Coefficient %1</source>
        <translation>Coefficient %1</translation>
    </message>
    <message>
        <source>No %1 model (%2); shown: %3</source>
        <translation>Pas de modèle de %1 (%2)&#xa0;; à la place&#xa0;: %3</translation>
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
        <translation>Weierstrass</translation>
    </message>
    <message>
        <source>no point of order 2</source>
        <translation>aucun point d’ordre 2</translation>
    </message>
    <message>
        <source>3α² + a no square at (α, 0)</source>
        <translation>3α² + a non carré en (α, 0)</translation>
    </message>
    <message>
        <source>three points of order 2</source>
        <translation>trois points d’ordre 2</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Kelvane Help</source>
        <translation>Aide de Kelvane</translation>
    </message>
    <message>
        <source>Back to the page you read before</source>
        <translation>Revenir à la page lue auparavant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>The guide to the Tables mode</source>
        <translation>Le guide du mode Tables</translation>
    </message>
    <message>
        <source>Tables</source>
        <translation>Tables</translation>
    </message>
    <message>
        <source>The guide to the Curves mode</source>
        <translation>Le guide du mode Courbes</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>The guide to the Finite Field mode, the Detail Computation and the encryption lessons</source>
        <translation>Le guide du mode Corps fini, du calcul détaillé et des leçons de chiffrement</translation>
    </message>
    <message>
        <source>Finite Field</source>
        <translation>Corps fini</translation>
    </message>
    <message>
        <source>The guide to the Large Curves window: arithmetic, ECDH and ECDSA on the standard curves, and the attack lab</source>
        <translation>Le guide de la fenêtre «&#xa0;Grandes courbes&#xa0;»&#xa0;: arithmétique, ECDH et ECDSA sur les courbes standard, et le laboratoire d’attaques</translation>
    </message>
    <message>
        <source>Large Curves</source>
        <translation>Grandes courbes</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d’aide</translation>
    </message>
</context>
<context>
    <name>InvalidCurvePage</name>
    <message>
        <source>Invalid curves and twists: a server that never checks the point</source>
        <translation>Courbes invalides et tordues&#xa0;: un serveur qui ne vérifie jamais le point</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What went wrong:&lt;/b&gt; the formulas for P + Q and 2P never use b, so a server that multiplies any point it is sent by its key d also multiplies points of other curves y² = x³ + ax + b′. An attacker picks points of small order q there, and each answer gives d mod q; the Chinese remainder theorem gives d. An x-only ladder does the same for any x: an x whose x³ + ax + b is not a square is a point of the twist, whose order may be smooth.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How standards prevent it:&lt;/b&gt; SEC 1 and NIST SP 800-56A validate every public key received (on the curve, not O, in the subgroup); X25519 chooses a curve whose twist is as secure as the curve itself (RFC 7748).&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ce qui a mal tourné&#xa0;:&lt;/b&gt; les formules de P + Q et de 2P n’utilisent jamais b, si bien qu’un serveur qui multiplie par sa clé d tout point reçu multiplie aussi des points d’autres courbes y² = x³ + ax + b′. L’attaquant y choisit des points de petit ordre q, et chaque réponse donne d mod q&#xa0;; le théorème des restes chinois donne d. Une échelle sur x seul fait de même pour tout x&#xa0;: un x pour lequel x³ + ax + b n’est pas un carré est un point de la tordue, dont l’ordre peut être friable.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Comment les normes l’empêchent&#xa0;:&lt;/b&gt; SEC 1 et NIST SP 800-56A valident chaque clé publique reçue (sur la courbe, différente de O, dans le sous-groupe)&#xa0;; X25519 choisit une courbe dont la tordue est aussi sûre que la courbe elle-même (RFC 7748).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The size of the server&apos;s prime p</source>
        <translation>La taille du nombre premier p du serveur</translation>
    </message>
    <message>
        <source>multiplies any point</source>
        <translation>multiplie tout point</translation>
    </message>
    <message>
        <source>checks every point</source>
        <translation>vérifie chaque point</translation>
    </message>
    <message>
        <source>Whether the server validates the points it is sent</source>
        <translation>Si le serveur valide les points qu’il reçoit</translation>
    </message>
    <message>
        <source>points of other curves</source>
        <translation>des points d’autres courbes</translation>
    </message>
    <message>
        <source>x of the twist, on an x-only ladder</source>
        <translation>des x de la tordue, contre une échelle sur x seul</translation>
    </message>
    <message>
        <source>Points on y² = x³ + ax + b′ for ECDH with full points, or x-coordinates of the twist for a server that keeps only x</source>
        <translation>Des points de y² = x³ + ax + b′ pour un ECDH à points complets, ou des abscisses de la tordue pour un serveur qui ne garde que x</translation>
    </message>
    <message>
        <source>Bits of p:</source>
        <translation>Bits de p&#xa0;:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Attack with:</source>
        <translation>Attaque avec&#xa0;:</translation>
    </message>
    <message>
        <source>No key: the server checks its points and refused every one.</source>
        <translation>Pas de clé&#xa0;: le serveur vérifie ses points et les a tous refusés.</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>No key: the answers did not give all of d.</source>
        <translation>Pas de clé&#xa0;: les réponses n’ont pas donné d en entier.</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>G = %1 of prime order n = %2; the server&apos;s public key d·G = %3</source>
        <translation>G = %1 d’ordre premier n = %2&#xa0;; la clé publique du serveur d·G = %3</translation>
    </message>
    <message>
        <source>The twist has %1 points.</source>
        <translation>La tordue a %1 points.</translation>
    </message>
    <message>
        <source>Sent x = %1 (a twist point of order %2): refused, not on the curve.</source>
        <translation>Envoyé x = %1 (un point de la tordue d’ordre %2)&#xa0;: refusé, hors de la courbe.</translation>
    </message>
    <message>
        <source>Sent x = %1 (a twist point of order %2): answer x = %3, so d ≡ ±%4 (mod %2).</source>
        <translation>Envoyé x = %1 (un point de la tordue d’ordre %2)&#xa0;: réponse x = %3, donc d ≡ ±%4 (mod %2).</translation>
    </message>
    <message>
        <source>%1 sign choices tried against the public key: d = %2, the server&apos;s key.</source>
        <translation>%1 choix de signes essayés contre la clé publique&#xa0;: d = %2, la clé du serveur.</translation>
    </message>
    <message>
        <source>Sent %1 of order %2 on b′ = %3: refused, not on the server&apos;s curve.</source>
        <translation>Envoyé %1 d’ordre %2 sur b′ = %3&#xa0;: refusé, hors de la courbe du serveur.</translation>
    </message>
    <message>
        <source>Sent %1 of order %2 on b′ = %3 (%4 points): answer %5, so d ≡ %6 (mod %2).</source>
        <translation>Envoyé %1 d’ordre %2 sur b′ = %3 (%4 points)&#xa0;: réponse %5, donc d ≡ %6 (mod %2).</translation>
    </message>
    <message>
        <source>Chinese remainder theorem modulo %1: d = %2, the server&apos;s key.</source>
        <translation>Théorème des restes chinois modulo %1&#xa0;: d = %2, la clé du serveur.</translation>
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
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Kelvane &amp;Help</source>
        <translation>&amp;Aide de Kelvane</translation>
    </message>
    <message>
        <source>Open the guide to the mode you are in</source>
        <translation>Ouvrir le guide du mode en cours</translation>
    </message>
    <message>
        <source>&amp;About Kelvane</source>
        <translation>À &amp;propos de Kelvane</translation>
    </message>
    <message>
        <source>The version and licence of Kelvane and what it is for</source>
        <translation>La version et la licence de Kelvane, et à quoi il sert</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Save Picture…</source>
        <translation>Enregistrer l’image…</translation>
    </message>
    <message>
        <source>Save the picture of this mode as PNG, SVG or PDF</source>
        <translation>Enregistrer l’image de ce mode en PNG, SVG ou PDF</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Copy Picture</source>
        <translation>Copier l’image</translation>
    </message>
    <message>
        <source>Copy the picture of this mode to the clipboard</source>
        <translation>Copier l’image de ce mode dans le presse-papiers</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Save Tables…</source>
        <translation>Enregistrer les tables…</translation>
    </message>
    <message>
        <source>Save the addition, multiplication and inverse tables as CSV or LaTeX</source>
        <translation>Enregistrer les tables d’addition, de multiplication et des inverses en CSV ou en LaTeX</translation>
    </message>
    <message>
        <source>Exercise Sheet…</source>
        <translation>Feuille d’exercices…</translation>
    </message>
    <message>
        <source>Make a printable sheet of exercises with its answer key for the committed curve</source>
        <translation>Créer une feuille d’exercices imprimable, avec son corrigé, pour la courbe validée</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Print the picture of this mode, as Save Picture saves it</source>
        <translation>Imprimer l’image de ce mode, telle que «&#xa0;Enregistrer l’image&#xa0;» l’enregistre</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Print Preview…</source>
        <translation>Aperçu avant impression…</translation>
    </message>
    <message>
        <source>See the pages that Print makes before printing them</source>
        <translation>Voir les pages que «&#xa0;Imprimer&#xa0;» produit avant de les imprimer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Close every window of Kelvane and end it</source>
        <translation>Fermer toutes les fenêtres de Kelvane et le quitter</translation>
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
        <translation>Saisissez %1 chiffres hexadécimaux (%2 octets).</translation>
    </message>
</context>
<context>
    <name>KeyPairBox</name>
    <message>
        <source>Key pair</source>
        <translation>Paire de clés</translation>
    </message>
    <message>
        <source>Private key:</source>
        <translation>Clé privée&#xa0;:</translation>
    </message>
    <message>
        <source>d in [1, n − 1], decimal or 0x-hex; Enter computes the public key</source>
        <translation>d dans [1, n − 1], décimal ou 0x-hex&#xa0;; Entrée calcule la clé publique</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Public key x:</source>
        <translation>Clé publique x&#xa0;:</translation>
    </message>
    <message>
        <source>Public key y:</source>
        <translation>Clé publique y&#xa0;:</translation>
    </message>
    <message>
        <source>Compressed:</source>
        <translation>Compressée&#xa0;:</translation>
    </message>
    <message>
        <source>SEC 1 bytes in hex: 02 or 03 for an even or odd y, then x</source>
        <translation>Octets SEC 1 en hexadécimal&#xa0;: 02 ou 03 pour un y pair ou impair, puis x</translation>
    </message>
    <message>
        <source>Uncompressed:</source>
        <translation>Non compressée&#xa0;:</translation>
    </message>
    <message>
        <source>SEC 1 bytes in hex: 04, then x and y</source>
        <translation>Octets SEC 1 en hexadécimal&#xa0;: 04, puis x et y</translation>
    </message>
    <message>
        <source>Private key</source>
        <translation>Clé privée</translation>
    </message>
    <message>
        <source>Public key x</source>
        <translation>Clé publique x</translation>
    </message>
    <message>
        <source>Public key y</source>
        <translation>Clé publique y</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Compressée</translation>
    </message>
    <message>
        <source>Uncompressed</source>
        <translation>Non compressée</translation>
    </message>
</context>
<context>
    <name>LadderLesson</name>
    <message>
        <source>Why: a doubling and an addition differ in time and power. Double-and-add adds only for the 1 bits, which spells k out; the ladder does both for every bit.</source>
        <translation>Pourquoi&#xa0;: doublement et addition diffèrent en temps et en énergie. Doubler-et-ajouter n’ajoute que pour les bits à 1 et trahit ainsi k&#xa0;; l’échelle fait les deux à chaque bit.</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;No point of order 3 or more here&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Aucun point d’ordre 3 ou plus ici&lt;/font&gt;</translation>
    </message>
    <message>
        <source>P=(%1,%2)</source>
        <translation>P=(%1,%2)</translation>
    </message>
    <message>
        <source>Order of P=%1</source>
        <translation>Ordre de P&#xa0;: %1</translation>
    </message>
    <message>
        <source>x-only (X : Z)</source>
        <translation>x seul (X : Z)</translation>
    </message>
    <message>
        <source>x-only: Montgomery</source>
        <translation>x seul&#xa0;: Montgomery</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>nothing to do</source>
        <translation>rien à faire</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Pick a point other than the neutral element&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Choisissez un autre point que l’élément neutre&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;k should be in the range of [1,%1]&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;k doit être dans [1,%1]&lt;/font&gt;</translation>
    </message>
    <message>
        <source>bit %1/%2 = %3: %4</source>
        <translation>bit %1/%2 = %3&#xa0;: %4</translation>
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
        <translation>Doubler-et-ajouter pour k=%1=%2b&#xa0;: %3, un D pour chaque bit après le premier et un A pour chaque 1 parmi eux. L’échelle&#xa0;: un doublement et une addition pour chaque bit, %4 de chaque.</translation>
    </message>
</context>
<context>
    <name>LadderWindow</name>
    <message>
        <source>Montgomery Ladder</source>
        <translation>Échelle de Montgomery</translation>
    </message>
    <message>
        <source>R₀ = mP after this bit, m the bits of k read so far</source>
        <translation>R₀ = mP après ce bit, m les bits de k lus jusqu’ici</translation>
    </message>
    <message>
        <source>R₁ = (m + 1)P after this bit: always R₀ + P</source>
        <translation>R₁ = (m + 1)P après ce bit&#xa0;: toujours R₀ + P</translation>
    </message>
    <message>
        <source>R₀ after bit %1</source>
        <translation>R₀ après le bit %1</translation>
    </message>
    <message>
        <source>R₁ after bit %1</source>
        <translation>R₁ après le bit %1</translation>
    </message>
</context>
<context>
    <name>LargeCurvesModule</name>
    <message>
        <source>it is not the module of this Kelvane</source>
        <translation>ce n’est pas le module de ce Kelvane</translation>
    </message>
    <message>
        <source>The Large Curves window cannot be opened: its module %1 does not load (%2). Installing Kelvane again should mend it.</source>
        <translation>La fenêtre «&#xa0;Grandes courbes&#xa0;» ne peut pas s’ouvrir&#xa0;: son module %1 ne se charge pas (%2). Réinstaller Kelvane devrait y remédier.</translation>
    </message>
    <message>
        <source>The Large Curves window cannot be opened: its module is not installed. Kelvane looked for it as %1. Installing Kelvane again should mend it.</source>
        <translation>La fenêtre «&#xa0;Grandes courbes&#xa0;» ne peut pas s’ouvrir&#xa0;: son module n’est pas installé. Kelvane l’a cherché sous %1. Réinstaller Kelvane devrait y remédier.</translation>
    </message>
</context>
<context>
    <name>LargeCurvesWindow</name>
    <message>
        <source>Large Curves</source>
        <translation>Grandes courbes</translation>
    </message>
    <message>
        <source>Curve:</source>
        <translation>Courbe&#xa0;:</translation>
    </message>
    <message>
        <source>Numbers:</source>
        <translation>Nombres&#xa0;:</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Hexadecimal</source>
        <translation>Hexadécimal</translation>
    </message>
    <message>
        <source>y² = x³ + ax + b over F_p, numbers in decimal or hex after 0x. The base point G is optional; its order is found when p has at most 64 bits.</source>
        <translation>y² = x³ + ax + b sur F_p, nombres en décimal ou en hexadécimal après 0x. Le point de base G est facultatif&#xa0;; son ordre est calculé quand p a au plus 64 bits.</translation>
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
        <translation>facultatif</translation>
    </message>
    <message>
        <source>Gy =</source>
        <translation>Gy =</translation>
    </message>
    <message>
        <source>Use This Curve</source>
        <translation>Utiliser cette courbe</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Custom…</source>
        <translation>Personnalisée…</translation>
    </message>
    <message>
        <source>Arithmetic</source>
        <translation>Arithmétique</translation>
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
        <translation>Appuyez sur «&#xa0;Utiliser cette courbe&#xa0;» pour calculer avec elle.</translation>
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
        <translation>Vérification de la courbe…</translation>
    </message>
    <message>
        <source>The curve is refused: %1 The curve in use stays.</source>
        <translation>La courbe est refusée&#xa0;: %1 La courbe en cours est conservée.</translation>
    </message>
    <message>
        <source>y² = x³ + ax + b over F_p, p of %1 bits</source>
        <translation>y² = x³ + ax + b sur F_p, p de %1 bits</translation>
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
        <translation>G&#xa0;: aucun</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>ECDSA hashes with %1</source>
        <translation>Fonction de hachage d’ECDSA&#xa0;: %1</translation>
    </message>
    <message>
        <source>ECDH and ECDSA need G with a known prime order n.</source>
        <translation>ECDH et ECDSA exigent un G d’ordre premier n connu.</translation>
    </message>
    <message>
        <source>Using this curve, without a base point.</source>
        <translation>Cette courbe est utilisée, sans point de base.</translation>
    </message>
    <message>
        <source>Computing…</source>
        <translation>Calcul en cours…</translation>
    </message>
    <message>
        <source>n = %1, cofactor %2</source>
        <translation>n = %1, cofacteur %2</translation>
    </message>
    <message>
        <source>Using this curve. The order of G: n = %1, cofactor %2.</source>
        <translation>Cette courbe est utilisée. L’ordre de G&#xa0;: n = %1, cofacteur %2.</translation>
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
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Curve parameters</source>
        <translation>Paramètres de la courbe</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avancement</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>Check Ans</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>To Demo</source>
        <translation>Démonstration</translation>
    </message>
    <message>
        <source>To Practice</source>
        <translation>S’exercer</translation>
    </message>
    <message>
        <source>Try Another</source>
        <translation>Autre exemple</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;(%1,%2) not in any &lt;br&gt;prime order subgroup!&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;L’ordre de (%1,%2)&lt;br&gt;n’est pas premier&#xa0;!&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Type a number in every box.</source>
        <translation>Un nombre dans chaque case.</translation>
    </message>
    <message>
        <source>Type x and y, or press Inf.</source>
        <translation>Saisir x et y, ou Inf.</translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;Type a whole number&lt;/font&gt;</source>
        <translation>&lt;font color=&apos;red&apos;&gt;Saisissez un nombre entier&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Type x and y.</source>
        <translation>Saisir x et y.</translation>
    </message>
    <message>
        <source>What the tutor says</source>
        <translation>Ce que dit le tuteur</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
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
        <translation>Tables</translation>
    </message>
    <message>
        <source>Type a, b and p, and see the addition, multiplication and inverse tables of F_p</source>
        <translation>Saisir a, b et p, et voir les tables d’addition, de multiplication et des inverses de F_p</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Courbes</translation>
    </message>
    <message>
        <source>Draw the curve over the real numbers and add points on it</source>
        <translation>Tracer la courbe sur les nombres réels et y additionner des points</translation>
    </message>
    <message>
        <source>Finite Field</source>
        <translation>Corps fini</translation>
    </message>
    <message>
        <source>Plot the points of the curve over F_p, add them, walk their multiples and subgroups</source>
        <translation>Tracer les points de la courbe sur F_p, les additionner, parcourir leurs multiples et leurs sous-groupes</translation>
    </message>
    <message>
        <source>Large Curves</source>
        <translation>Grandes courbes</translation>
    </message>
    <message>
        <source>Open the window of full-size curves: arithmetic, ECDH and ECDSA on the standard curves</source>
        <translation>Ouvrir la fenêtre des courbes de taille réelle&#xa0;: arithmétique, ECDH et ECDSA sur les courbes standard</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Attack</source>
        <translation>Attaque</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1: a picture is saved as .png, .svg or .pdf.</source>
        <translation>Impossible de reconnaître le format de %1&#xa0;: une image s’enregistre en .png, .svg ou .pdf.</translation>
    </message>
    <message>
        <source>A PNG picture is saved at 1, 2 or 4 times the screen&apos;s size.</source>
        <translation>Une image PNG s’enregistre à 1, 2 ou 4 fois la taille de l’écran.</translation>
    </message>
    <message>
        <source>There is no picture to save before a curve is committed with &quot;Done&quot;.</source>
        <translation>Il n’y a pas d’image à enregistrer tant qu’aucune courbe n’a été validée avec «&#xa0;OK&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot tell the format of %1: the tables are saved as .csv or .tex.</source>
        <translation>Impossible de reconnaître le format de %1&#xa0;: les tables s’enregistrent en .csv ou .tex.</translation>
    </message>
    <message>
        <source>There are no tables to save before a curve is committed with &quot;Done&quot;.</source>
        <translation>Il n’y a pas de tables à enregistrer tant qu’aucune courbe n’a été validée avec «&#xa0;OK&#xa0;».</translation>
    </message>
    <message>
        <source>PNG image at the screen&apos;s size (*.png)</source>
        <translation>Image PNG à la taille de l’écran (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size (*.png)</source>
        <translation>Image PNG au double de la taille (*.png)</translation>
    </message>
    <message>
        <source>PNG image at four times the size (*.png)</source>
        <translation>Image PNG à quatre fois la taille (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>finite-field</source>
        <translation>corps-fini</translation>
    </message>
    <message>
        <source>curves</source>
        <translation>courbes</translation>
    </message>
    <message>
        <source>tables</source>
        <translation>tables</translation>
    </message>
    <message>
        <source>Save Picture</source>
        <translation>Enregistrer l’image</translation>
    </message>
    <message>
        <source>CSV table (*.csv)</source>
        <translation>Tableau CSV (*.csv)</translation>
    </message>
    <message>
        <source>LaTeX table (*.tex)</source>
        <translation>Tableau LaTeX (*.tex)</translation>
    </message>
    <message>
        <source>Save Tables</source>
        <translation>Enregistrer les tables</translation>
    </message>
    <message>
        <source>Cannot Open Large Curves</source>
        <translation>Impossible d’ouvrir «&#xa0;Grandes courbes&#xa0;»</translation>
    </message>
    <message>
        <source>There is no picture to print before a curve is committed with &quot;Done&quot;.</source>
        <translation>Il n’y a pas d’image à imprimer tant qu’aucune courbe n’est validée avec «&#xa0;OK&#xa0;».</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>PNG image at the screen&apos;s size, bold as presented (*.png)</source>
        <translation>Image PNG à la taille de l’écran, tracée comme en présentation (*.png)</translation>
    </message>
    <message>
        <source>PNG image at twice the size, bold as presented (*.png)</source>
        <translation>Image PNG au double de la taille, tracée comme en présentation (*.png)</translation>
    </message>
    <message>
        <source>PNG image at four times the size, bold as presented (*.png)</source>
        <translation>Image PNG à quatre fois la taille, tracée comme en présentation (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing, bold as presented (*.svg)</source>
        <translation>Dessin SVG, tracé comme en présentation (*.svg)</translation>
    </message>
    <message>
        <source>PDF document, bold as presented (*.pdf)</source>
        <translation>Document PDF, tracé comme en présentation (*.pdf)</translation>
    </message>
</context>
<context>
    <name>MeasuredChart</name>
    <message>
        <source>Measured on this machine (labels: threads)</source>
        <translation>Mesuré sur cette machine (étiquettes&#xa0;: threads)</translation>
    </message>
    <message>
        <source>bits of n</source>
        <translation>bits de n</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
</context>
<context>
    <name>MovPage</name>
    <message>
        <source>Supersingular curves: the MOV reduction</source>
        <translation>Courbes supersingulières&#xa0;: la réduction MOV</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What went wrong:&lt;/b&gt; y² = x³ + x over p ≡ 3 (mod 4) has p + 1 points, so its embedding degree is 2: the Tate pairing, computed by Miller&apos;s algorithm with the distortion map φ(x, y) = (−x, i·y), carries P and Q = kP to α and β = α^k in F_p²*. There index calculus solves logarithms in subexponential time, far faster than rho on the curve (here the small lab sizes are solved by baby-step giant-step).&lt;/p&gt;&lt;p&gt;&lt;b&gt;How standards prevent it:&lt;/b&gt; SEC 1 and ANSI X9.62 require p^k ≢ 1 (mod n) for small k (up to 100 and more); the named curves&apos; embedding degrees below are astronomical.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ce qui a mal tourné&#xa0;:&lt;/b&gt; y² = x³ + x sur p ≡ 3 (mod 4) a p + 1 points, donc son degré de plongement est 2&#xa0;: le couplage de Tate, calculé par l’algorithme de Miller avec l’application de distorsion φ(x, y) = (−x, i·y), envoie P et Q = kP sur α et β = α^k dans F_p²*. Là, le calcul d’indice résout les logarithmes en temps sous-exponentiel, bien plus vite que rho sur la courbe (ici, les petites tailles de laboratoire sont résolues par pas de bébé, pas de géant).&lt;/p&gt;&lt;p&gt;&lt;b&gt;Comment les normes l’empêchent&#xa0;:&lt;/b&gt; SEC 1 et ANSI X9.62 exigent p^k ≢ 1 (mod n) pour les petits k (jusqu’à 100 et plus)&#xa0;; les degrés de plongement des courbes nommées ci-dessous sont astronomiques.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The size of the supersingular curve&apos;s prime p</source>
        <translation>La taille du nombre premier p de la courbe supersingulière</translation>
    </message>
    <message>
        <source>The size of the prime order n of G, a factor of p + 1</source>
        <translation>La taille de l’ordre premier n de G, un facteur de p + 1</translation>
    </message>
    <message>
        <source>Bits of p:</source>
        <translation>Bits de p&#xa0;:</translation>
    </message>
    <message>
        <source>Bits of n:</source>
        <translation>Bits de n&#xa0;:</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Embedding degree</source>
        <translation>Degré de plongement</translation>
    </message>
    <message>
        <source>The least k with n | p^k − 1; MOV would need logarithms in F_(p^k)</source>
        <translation>Le plus petit k tel que n | p^k − 1&#xa0;; MOV demanderait des logarithmes dans F_(p^k)</translation>
    </message>
    <message>
        <source>%1 bits long (exact)</source>
        <translation>long de %1 bits (exact)</translation>
    </message>
    <message>
        <source>at least 2^%1</source>
        <translation>au moins 2^%1</translation>
    </message>
    <message>
        <source>#E = p + 1 = %1 · %2; G = %3 of prime order n = %2, Q = kG = %4</source>
        <translation>#E = p + 1 = %1 · %2&#xa0;; G = %3 d’ordre premier n = %2, Q = kG = %4</translation>
    </message>
    <message>
        <source>No k was found.</source>
        <translation>Aucun k n’a été trouvé.</translation>
    </message>
    <message>
        <source>bit %1: T = %2, f = %3</source>
        <translation>bit %1&#xa0;: T = %2, f = %3</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Miller&apos;s f(φ(G)) = %1</source>
        <translation>f(φ(G)) de Miller = %1</translation>
    </message>
    <message>
        <source>k = %1 from β = α^k in F_p², after %2 multiplications there</source>
        <translation>k = %1 tiré de β = α^k dans F_p², après %2 multiplications dans ce corps</translation>
    </message>
    <message>
        <source>kG = Q: the logarithm is found.</source>
        <translation>kG = Q&#xa0;: le logarithme est trouvé.</translation>
    </message>
    <message>
        <source>Rho in the curve&apos;s subgroup needs about 2^%1 steps; index calculus in F_p² of %2 bits about 2^%3, however large n is.</source>
        <translation>Rho dans le sous-groupe de la courbe demande environ 2^%1 pas&#xa0;; le calcul d’indice dans F_p² de %2 bits environ 2^%3, quelle que soit la taille de n.</translation>
    </message>
</context>
<context>
    <name>NonceReusePage</name>
    <message>
        <source>ECDSA nonce reuse: two signatures, one k</source>
        <translation>Nonce ECDSA réutilisé&#xa0;: deux signatures, un seul k</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What went wrong:&lt;/b&gt; a signer used the same nonce k for two messages, so both signatures have the same r, and s₁ − s₂ = k⁻¹(h₁ − h₂). That gives k = (h₁ − h₂)/(s₁ − s₂) and then the key d = (s·k − h)/r (mod n): Sony&apos;s PlayStation 3 signing key fell this way in 2010, and Android Bitcoin wallets in 2013.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How standards prevent it:&lt;/b&gt; FIPS 186 demands a fresh secret k for every signature; RFC 6979 derives k from the key and the message, so it never repeats for different messages and needs no random numbers at all.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ce qui a mal tourné&#xa0;:&lt;/b&gt; un signataire a utilisé le même nonce k pour deux messages&#xa0;; les deux signatures ont donc le même r, et s₁ − s₂ = k⁻¹(h₁ − h₂). On en tire k = (h₁ − h₂)/(s₁ − s₂), puis la clé d = (s·k − h)/r (mod n)&#xa0;: c’est ainsi qu’est tombée en 2010 la clé de signature de la PlayStation 3 de Sony, et en 2013 des portefeuilles Bitcoin sous Android.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Comment les normes l’empêchent&#xa0;:&lt;/b&gt; FIPS 186 exige un k secret neuf pour chaque signature&#xa0;; la RFC 6979 dérive k de la clé et du message, si bien qu’il ne se répète jamais pour des messages différents et ne demande aucun nombre aléatoire.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Sign Two Messages with One Nonce</source>
        <translation>Signer deux messages avec un seul nonce</translation>
    </message>
    <message>
        <source>Public key x:</source>
        <translation>Clé publique x&#xa0;:</translation>
    </message>
    <message>
        <source>Public key y:</source>
        <translation>Clé publique y&#xa0;:</translation>
    </message>
    <message>
        <source>Decimal, or hex after 0x</source>
        <translation>En décimal, ou en hexadécimal après 0x</translation>
    </message>
    <message>
        <source>A fresh key pair signs two messages with the same random nonce</source>
        <translation>Une nouvelle paire de clés signe deux messages avec le même nonce aléatoire</translation>
    </message>
    <message>
        <source>Signed “pay Alice 10” and “pay Mallory 1000” with one nonce; press Run.</source>
        <translation>«&#xa0;pay Alice 10&#xa0;» et «&#xa0;pay Mallory 1000&#xa0;» signés avec un seul nonce&#xa0;; appuyez sur Lancer.</translation>
    </message>
    <message>
        <source>The two signatures have different r: their nonces differ, and this attack needs one nonce used twice.</source>
        <translation>Les deux signatures ont des r différents&#xa0;: leurs nonces diffèrent, et cette attaque demande un nonce utilisé deux fois.</translation>
    </message>
    <message>
        <source>Both signatures have r = %1: the same nonce.</source>
        <translation>Les deux signatures ont r = %1&#xa0;: le même nonce.</translation>
    </message>
    <message>
        <source>The signer lowered s: %1 is used as n − s.</source>
        <translation>Le signataire a réduit s&#xa0;: %1 est pris comme n − s.</translation>
    </message>
    <message>
        <source>each s</source>
        <translation>chaque s</translation>
    </message>
    <message>
        <source>s₁ − s₂ = %1, its inverse mod n %2</source>
        <translation>s₁ − s₂ = %1, son inverse mod n %2</translation>
    </message>
    <message>
        <source>d·G = %1, the public key: the key is found.</source>
        <translation>d·G = %1, la clé publique&#xa0;: la clé est trouvée.</translation>
    </message>
</context>
<context>
    <name>NumberFields</name>
    <message>
        <source>O, the point at infinity</source>
        <translation>O, le point à l’infini</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source>not a number: type decimal digits, or hex digits after 0x.</source>
        <translation>pas un nombre&#xa0;: saisissez des chiffres décimaux, ou hexadécimaux après 0x.</translation>
    </message>
    <message>
        <source>p should be an odd prime number.</source>
        <translation>p doit être un nombre premier impair.</translation>
    </message>
    <message>
        <source>p has more than %1 bits.</source>
        <translation>p a plus de %1 bits.</translation>
    </message>
    <message>
        <source>the curve is singular: 4a³ + 27b² ≡ 0 (mod p).</source>
        <translation>la courbe est singulière&#xa0;: 4a³ + 27b² ≡ 0 (mod p).</translation>
    </message>
    <message>
        <source>a coordinate lies outside [0, p − 1].</source>
        <translation>une coordonnée est hors de [0, p − 1].</translation>
    </message>
    <message>
        <source>the point is not on the curve.</source>
        <translation>le point n’est pas sur la courbe.</translation>
    </message>
    <message>
        <source>the point at infinity is not allowed here.</source>
        <translation>le point à l’infini n’est pas admis ici.</translation>
    </message>
    <message>
        <source>the number must lie in [1, n − 1].</source>
        <translation>le nombre doit être dans [1, n − 1].</translation>
    </message>
    <message>
        <source>not an encoded point of this curve.</source>
        <translation>pas un point codé de cette courbe.</translation>
    </message>
    <message>
        <source>the curve has no base point G.</source>
        <translation>la courbe n’a pas de point de base G.</translation>
    </message>
    <message>
        <source>the order n of G is unknown.</source>
        <translation>l’ordre n de G est inconnu.</translation>
    </message>
    <message>
        <source>the order n of G is not prime.</source>
        <translation>l’ordre n de G n’est pas premier.</translation>
    </message>
    <message>
        <source>n·G is not the point at infinity.</source>
        <translation>n·G n’est pas le point à l’infini.</translation>
    </message>
    <message>
        <source>the point is not in the subgroup generated by G.</source>
        <translation>le point n’est pas dans le sous-groupe engendré par G.</translation>
    </message>
    <message>
        <source>no such named curve.</source>
        <translation>aucune courbe de ce nom.</translation>
    </message>
    <message>
        <source>this nonce gives r = 0 or s = 0; choose another.</source>
        <translation>ce nonce donne r = 0 ou s = 0&#xa0;; choisissez-en un autre.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>1 field multiplication</source>
        <translation>1 multiplication dans le corps</translation>
    </message>
    <message>
        <source>%1 field multiplications</source>
        <translation>%1 multiplications dans le corps</translation>
    </message>
    <message>
        <source>1 inversion</source>
        <translation>1 inversion</translation>
    </message>
    <message>
        <source>%1 inversions</source>
        <translation>%1 inversions</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>the shared secret is all zero: the other side&apos;s public key is a point of small order.</source>
        <translation>le secret partagé est nul&#xa0;: la clé publique de l’autre partie est un point de petit ordre.</translation>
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
        <translation>Sous-groupes
d’ordre
premier</translation>
    </message>
    <message>
        <source>Subgroup
P=(%1,%2)
Order %3</source>
        <translation>Sous-groupe
P=(%1,%2)
Ordre %3</translation>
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
        <translation>contre %1 add.</translation>
    </message>
    <message>
        <source>%1 dbl</source>
        <translation>%1 doubl.</translation>
    </message>
    <message>
        <source> + </source>
        <translation> + </translation>
    </message>
    <message>
        <source>%1 add</source>
        <translation>%1 add.</translation>
    </message>
    <message>
        <source>inf</source>
        <translation>inf</translation>
    </message>
    <message>
        <source>Type a, b and p in the Tables mode and press Done</source>
        <translation>Saisissez a, b et p dans le mode Tables et appuyez sur OK</translation>
    </message>
    <message>
        <source>k ≡ 0 mod %1,</source>
        <translation>k ≡ 0 mod %1,</translation>
    </message>
    <message>
        <source>so kP = O</source>
        <translation>donc kP = O</translation>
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
        <translation>donc kP = (0, 1)</translation>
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
bit %3 sur %4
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
        <translation>Il n’y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>There is no picture to print.</source>
        <translation>Il n’y a pas d’image à imprimer.</translation>
    </message>
    <message>
        <source>The printer cannot be used.</source>
        <translation>L’imprimante ne peut pas être utilisée.</translation>
    </message>
    <message>
        <source>The picture could not be printed.</source>
        <translation>L’image n’a pas pu être imprimée.</translation>
    </message>
</context>
<context>
    <name>PohligHellmanPage</name>
    <message>
        <source>Pohlig–Hellman: a group order with small factors</source>
        <translation>Pohlig–Hellman&#xa0;: un ordre de groupe à petits facteurs</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What went wrong:&lt;/b&gt; the number of points n splits into small primes. A logarithm in the whole group is then one small logarithm for each prime power q&lt;sup&gt;e&lt;/sup&gt; of n, found in the subgroup of that order, and the Chinese remainder theorem puts k together: the work is about √q for the largest q, not √n.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How standards prevent it:&lt;/b&gt; the base point&apos;s order n must be a large prime (SEC 1, FIPS 186, RFC 5639), with a small cofactor h = #E/n that keys are checked against.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ce qui a mal tourné&#xa0;:&lt;/b&gt; le nombre de points n se décompose en petits nombres premiers. Un logarithme dans tout le groupe se ramène alors à un petit logarithme pour chaque puissance de premier q&lt;sup&gt;e&lt;/sup&gt; de n, trouvé dans le sous-groupe de cet ordre, et le théorème des restes chinois reconstitue k&#xa0;: le travail est d’environ √q pour le plus grand q, et non √n.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Comment les normes l’empêchent&#xa0;:&lt;/b&gt; l’ordre n du point de base doit être un grand nombre premier (SEC 1, FIPS 186, RFC 5639), avec un petit cofacteur h = #E/n, contre lequel les clés sont vérifiées.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Rho on a Prime Order</source>
        <translation>Rho sur un ordre premier</translation>
    </message>
    <message>
        <source>bits of p</source>
        <translation>bits de p</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>The size of the lab curve&apos;s prime p</source>
        <translation>La taille du nombre premier p de la courbe de laboratoire</translation>
    </message>
    <message>
        <source>No prime factor of the order has more bits than this</source>
        <translation>Aucun facteur premier de l’ordre n’a plus de bits que cette valeur</translation>
    </message>
    <message>
        <source>Pollard rho on a curve of prime order with a p of the same size, for comparison</source>
        <translation>Rho de Pollard sur une courbe d’ordre premier avec un p de même taille, pour comparer</translation>
    </message>
    <message>
        <source>Bits of p:</source>
        <translation>Bits de p&#xa0;:</translation>
    </message>
    <message>
        <source>Largest factor, bits:</source>
        <translation>Plus grand facteur, bits&#xa0;:</translation>
    </message>
    <message>
        <source>Pohlig–Hellman</source>
        <translation>Pohlig–Hellman</translation>
    </message>
    <message>
        <source>rho, prime order</source>
        <translation>rho, ordre premier</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message numerus="yes">
        <source>In the subgroup of order %1: P′ = (n/%1)·P = %2, Q′ = %3; digits %4 base %5, so k ≡ %6 (mod %1), after %n group operations</source>
        <translation>
            <numerusform>Dans le sous-groupe d’ordre %1&#xa0;: P′ = (n/%1)·P = %2, Q′ = %3&#xa0;; chiffres %4 en base %5, donc k ≡ %6 (mod %1), après %n opération de groupe</numerusform>
            <numerusform>Dans le sous-groupe d’ordre %1&#xa0;: P′ = (n/%1)·P = %2, Q′ = %3&#xa0;; chiffres %4 en base %5, donc k ≡ %6 (mod %1), après %n opérations de groupe</numerusform>
        </translation>
    </message>
    <message>
        <source>No k: %1</source>
        <translation>Pas de k&#xa0;: %1</translation>
    </message>
    <message>
        <source>Chinese remainder theorem: %1 give k = %2, and kP = Q.</source>
        <translation>Théorème des restes chinois&#xa0;: %1 donnent k = %2, et kP = Q.</translation>
    </message>
    <message numerus="yes">
        <source>%n group operations in all; rho on a prime order of this size needs about %1.</source>
        <translation>
            <numerusform>%n opération de groupe en tout&#xa0;; rho sur un ordre premier de cette taille en demande environ %1.</numerusform>
            <numerusform>%n opérations de groupe en tout&#xa0;; rho sur un ordre premier de cette taille en demande environ %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rho on a curve of prime order n = %1 (p of %2 bits): k = %3 after %4 group operations.</source>
        <translation>Rho sur une courbe d’ordre premier n = %1 (p de %2 bits)&#xa0;: k = %3 après %4 opérations de groupe.</translation>
    </message>
    <message>
        <source>The attack took %1 s.</source>
        <translation>L’attaque a pris %L1&#xa0;s.</translation>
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
        <translation>Donner comme réponse le point à l’infini O&#xa0;; un second clic ramène le point saisi</translation>
    </message>
    <message>
        <source>Type x, then comma or Right, then y; Inf for the point at infinity.</source>
        <translation>Saisir x, puis une virgule ou Droite, puis y&#xa0;; Inf pour le point à l’infini.</translation>
    </message>
    <message>
        <source>Type x, then comma or Right, then y.</source>
        <translation>Saisir x, puis une virgule ou Droite, puis y.</translation>
    </message>
</context>
<context>
    <name>PowerTracePage</name>
    <message>
        <source>A power trace: reading the key off the chip</source>
        <translation>Une trace de consommation&#xa0;: lire la clé sur la puce</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What went wrong:&lt;/b&gt; double-and-add doubles for every bit of k and adds only for a 1 bit, and an addition draws more current than a doubling. The trace of one multiplication spells out k: a doubling alone is a 0, a doubling followed by an addition a 1 (after the leading 1). Timing leaks the same way.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How standards prevent it:&lt;/b&gt; implementations handle secret scalars in constant time: the Montgomery ladder (RFC 7748) or fixed windows do the same operations for every bit, so the trace looks alike whatever k is; randomised scalars and points blind what is left.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ce qui a mal tourné&#xa0;:&lt;/b&gt; doubler-et-additionner double pour chaque bit de k et n’additionne que pour un bit à 1, et une addition consomme plus de courant qu’un doublement. La trace d’une seule multiplication épelle k&#xa0;: un doublement seul est un 0, un doublement suivi d’une addition un 1 (après le 1 de tête). Le temps de calcul fuit de la même façon.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Comment les normes l’empêchent&#xa0;:&lt;/b&gt; les implémentations traitent les scalaires secrets en temps constant&#xa0;: l’échelle de Montgomery (RFC 7748) ou les fenêtres fixes font les mêmes opérations pour chaque bit, si bien que la trace se ressemble quel que soit k&#xa0;; des scalaires et des points masqués au hasard brouillent ce qui reste.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>New Secret</source>
        <translation>Nouveau secret</translation>
    </message>
    <message>
        <source>A new secret k of 12 bits and its trace</source>
        <translation>Un nouveau k secret de 12 bits et sa trace</translation>
    </message>
    <message>
        <source>double-and-add</source>
        <translation>doubler-et-additionner</translation>
    </message>
    <message>
        <source>Montgomery ladder</source>
        <translation>échelle de Montgomery</translation>
    </message>
    <message>
        <source>How the chip multiplies by k</source>
        <translation>Comment la puce multiplie par k</translation>
    </message>
    <message>
        <source>The noise of the measurement</source>
        <translation>Le bruit de la mesure</translation>
    </message>
    <message>
        <source>k as you read it, in decimal, or in binary after 0b</source>
        <translation>k tel que vous le lisez, en décimal, ou en binaire après 0b</translation>
    </message>
    <message>
        <source>Multiplication:</source>
        <translation>Multiplication&#xa0;:</translation>
    </message>
    <message>
        <source>Noise:</source>
        <translation>Bruit&#xa0;:</translation>
    </message>
    <message>
        <source>Your k:</source>
        <translation>Votre k&#xa0;:</translation>
    </message>
    <message>
        <source>The trace of one multiplication k·P, from left to right: a doubling draws a low hump, an addition a tall block.</source>
        <translation>La trace d’une multiplication k·P, de gauche à droite&#xa0;: un doublement dessine une bosse basse, une addition un bloc haut.</translation>
    </message>
    <message>
        <source>Type k as a number: 2713, or 0b101010011001.</source>
        <translation>Saisissez k comme un nombre&#xa0;: 2713, ou 0b101010011001.</translation>
    </message>
    <message>
        <source>Right, k = %1 = 0b%2 — a lucky guess: the ladder&apos;s trace shows nothing.</source>
        <translation>Juste, k = %1 = 0b%2 — un coup de chance&#xa0;: la trace de l’échelle ne montre rien.</translation>
    </message>
    <message>
        <source>Right: k = %1 = 0b%2, read off one multiplication.</source>
        <translation>Juste&#xa0;: k = %1 = 0b%2, lu sur une seule multiplication.</translation>
    </message>
    <message>
        <source>Not k. Every ladder step is an addition and a doubling, whatever the bit: this trace has nothing to read.</source>
        <translation>Ce n’est pas k. Chaque pas de l’échelle est une addition et un doublement, quel que soit le bit&#xa0;: cette trace ne révèle rien.</translation>
    </message>
    <message>
        <source>Not k: the trace has %1 doublings, so k has %2 bits, and yours has %3.</source>
        <translation>Ce n’est pas k&#xa0;: la trace compte %1 doublements, donc k a %2 bits, et le vôtre en a %3.</translation>
    </message>
    <message>
        <source>Not k: bit %1 from the left differs. A doubling followed by an addition is a 1, a doubling alone a 0.</source>
        <translation>Ce n’est pas k&#xa0;: le bit %1 en partant de la gauche diffère. Un doublement suivi d’une addition est un 1, un doublement seul un 0.</translation>
    </message>
</context>
<context>
    <name>PracticeTutor</name>
    <message>
        <source>Every box is right: there is nothing to hint at.</source>
        <translation>Toutes les cases sont justes&#xa0;: il n’y a rien à suggérer.</translation>
    </message>
    <message>
        <source>Hint for %1: %2</source>
        <translation>Indice pour %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n hint(s) used</source>
        <translation>
            <numerusform>%n indice utilisé</numerusform>
            <numerusform>%n indices utilisés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %2 right, %n hint(s)</source>
        <translation>
            <numerusform>%1 sur %2 justes, %n indice</numerusform>
            <numerusform>%1 sur %2 justes, %n indices</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgramSettings</name>
    <message>
        <source>Your settings in %1 cannot be read; Kelvane starts with its defaults and leaves the file as it is.</source>
        <translation>Vos réglages dans %1 ne peuvent pas être lus&#xa0;; Kelvane démarre avec ses réglages par défaut et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>Your settings could not be read; Kelvane starts with its defaults. Nothing is lost: the old file is kept as %1.</source>
        <translation>Vos réglages n’ont pas pu être lus&#xa0;; Kelvane démarre avec ses réglages par défaut. Rien n’est perdu&#xa0;: l’ancien fichier est conservé sous le nom %1.</translation>
    </message>
</context>
<context>
    <name>RecentCurvesMenu</name>
    <message>
        <source>Recent Curves</source>
        <translation>Courbes récentes</translation>
    </message>
    <message>
        <source>Commit a curve you used before, as &quot;Done&quot; would</source>
        <translation>Valider une courbe déjà utilisée, comme le fait «&#xa0;OK&#xa0;»</translation>
    </message>
    <message>
        <source>Type a = %1, b = %2 and p = %3 and press &quot;Done&quot;</source>
        <translation>Saisir a = %1, b = %2 et p = %3 et appuyer sur «&#xa0;OK&#xa0;»</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Forget the curves listed here</source>
        <translation>Oublier les courbes listées ici</translation>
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
        <translation>Le même groupe sous d’autres formes</translation>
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
        <translation>Pas de modèle de %1 sur F_%2 :</translation>
    </message>
    <message>
        <source>Pick P and Q on the Finite Field grid</source>
        <translation>Choisissez P et Q sur la grille du mode Corps fini</translation>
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
        <translation>= la somme des deux images</translation>
    </message>
    <message>
        <source>%1, committed</source>
        <translation>%1, retenue</translation>
    </message>
</context>
<context>
    <name>ScriptPlayer</name>
    <message>
        <source>Cannot tell the format of %1: use .png, .svg, .pdf, .csv or .tex.</source>
        <translation>Impossible de reconnaître le format de %1&#xa0;: utilisez .png, .svg, .pdf, .csv ou .tex.</translation>
    </message>
    <message>
        <source>%1 would hold the tables: save it with --mode tables.</source>
        <translation>%1 contiendrait les tables&#xa0;: enregistrez-le avec --mode tables.</translation>
    </message>
    <message>
        <source>--scale sets the size of a .png picture, not of %1.</source>
        <translation>--scale fixe la taille d’une image .png, pas celle de %1.</translation>
    </message>
    <message>
        <source>The tables are empty until a curve is committed: give --curve a,b,p.</source>
        <translation>Les tables restent vides tant qu’aucune courbe n’est validée&#xa0;: indiquez --curve a,b,p.</translation>
    </message>
    <message>
        <source>No point can be picked at x = %1: the curve has none there, or x is off the canvas.</source>
        <translation>Aucun point ne peut être choisi en x = %1&#xa0;: la courbe n’en a pas à cet endroit, ou x est hors du dessin.</translation>
    </message>
    <message>
        <source>(%1, %2) is not on the curve: at x = %1 its points have y = ±%3.</source>
        <translation>(%1, %2) n’est pas sur la courbe&#xa0;: en x = %1, ses points ont y = ±%3.</translation>
    </message>
    <message>
        <source>The finite-field mode has no points until a curve is committed: give --curve a,b,p.</source>
        <translation>Le mode finite-field n’a pas de points tant qu’aucune courbe n’est validée&#xa0;: indiquez --curve a,b,p.</translation>
    </message>
    <message>
        <source>(%1, %2) is not a point of %3.</source>
        <translation>(%1, %2) n’est pas un point de %3.</translation>
    </message>
    <message>
        <source>&quot;kP&quot; is disabled: pick one point with --select first.</source>
        <translation>«&#xa0;kP&#xa0;» est désactivé&#xa0;: choisissez d’abord un point avec --select.</translation>
    </message>
    <message>
        <source>The curve has no subgroup of prime order 3 or more: &quot;Sub-Group&quot; is disabled.</source>
        <translation>La courbe n’a aucun sous-groupe d’ordre premier supérieur ou égal à 3&#xa0;: «&#xa0;Sous-groupe&#xa0;» est désactivé.</translation>
    </message>
    <message>
        <source>%1 would hold an exercise sheet: give --exercises with the number of exercises.</source>
        <translation>%1 contiendrait une feuille d’exercices&#xa0;: indiquez --exercises avec le nombre d’exercices.</translation>
    </message>
    <message>
        <source>--presentation draws a picture bolder; %1 would hold the tables as text.</source>
        <translation>--presentation dessine une image plus appuyée&#xa0;; %1 contiendrait les tables sous forme de texte.</translation>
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
        <translation>Cliquez sur un point pour la leçon, ou choisissez-le avec les flèches et Espace</translation>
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
        <translation>%1 choisi pour la leçon</translation>
    </message>
    <message>
        <source>kP = O, since k ≡ 0 (mod %1)</source>
        <translation>kP = O, car k ≡ 0 (mod %1)</translation>
    </message>
    <message>
        <source>%1P = %2 in %3 and %4</source>
        <translation>%1P = %2 en %3 et %4</translation>
    </message>
    <message>
        <source>1 doubling</source>
        <translation>1 doublement</translation>
    </message>
    <message>
        <source>%1 doublings</source>
        <translation>%1 doublements</translation>
    </message>
    <message>
        <source>1 addition</source>
        <translation>1 addition</translation>
    </message>
    <message>
        <source>%1 additions</source>
        <translation>%1 additions</translation>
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
        <translation>Sous-groupe engendré par %1&#xa0;: ordre %2</translation>
    </message>
    <message>
        <source>No subgroup of prime order 3 or more</source>
        <translation>Aucun sous-groupe d’ordre premier supérieur ou égal à 3</translation>
    </message>
    <message>
        <source>One subgroup of prime order: order %1</source>
        <translation>Un sous-groupe d’ordre premier&#xa0;: ordre %1</translation>
    </message>
    <message>
        <source>%1 subgroups of prime order: orders %2</source>
        <translation>%1 sous-groupes d’ordre premier&#xa0;: ordres %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>kP = (0, 1), the neutral element, since k ≡ 0 (mod %1)</source>
        <translation>kP = (0, 1), l’élément neutre, car k ≡ 0 (mod %1)</translation>
    </message>
    <message>
        <source>Ladder to %1P, bit %2 of %3: R₀ = %4P = %5, R₁ = %6P = %7</source>
        <translation>Échelle vers %1P, bit %2 sur %3&#xa0;: R₀ = %4P = %5, R₁ = %6P = %7</translation>
    </message>
</context>
<context>
    <name>SheetCommand</name>
    <message>
        <source>Cannot tell the format of &apos;%1&apos;: the name should end in .pdf, .html or .xml.</source>
        <translation>Impossible de reconnaître le format de «&#xa0;%1&#xa0;»&#xa0;: le nom doit se terminer par .pdf, .html ou .xml.</translation>
    </message>
    <message>
        <source>Wrote one exercise to %1 (seed %2).</source>
        <translation>Un exercice écrit dans %1 (graine %2).</translation>
    </message>
    <message>
        <source>Wrote %1 exercises to %2 (seed %3).</source>
        <translation>%1 exercices écrits dans %2 (graine %3).</translation>
    </message>
    <message>
        <source>A Moodle question bank holds the answers in its questions: --key goes with a .pdf or .html sheet.</source>
        <translation>Une banque de questions Moodle contient les réponses dans ses questions&#xa0;: --key va avec une feuille .pdf ou .html.</translation>
    </message>
    <message>
        <source>Wrote one exercise to %1 and its answer key to %2 (seed %3).</source>
        <translation>Un exercice écrit dans %1 et son corrigé dans %2 (graine %3).</translation>
    </message>
    <message>
        <source>Wrote %1 exercises to %2 and their answer key to %3 (seed %4).</source>
        <translation>%1 exercices écrits dans %2 et leur corrigé dans %3 (graine %4).</translation>
    </message>
    <message>
        <source>--moodle says how a Moodle bank asks: it goes with a .xml file.</source>
        <translation>--moodle dit comment une banque Moodle interroge&#xa0;: il va avec un fichier .xml.</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>Field inverse</source>
        <translation>Inverse dans le corps</translation>
    </message>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
    </message>
    <message>
        <source>Doubling</source>
        <translation>Doublement</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiple</translation>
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
        <translation>Inverses dans le corps</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Sommes</translation>
    </message>
    <message>
        <source>Doublings</source>
        <translation>Doublements</translation>
    </message>
    <message>
        <source>Multiples</source>
        <translation>Multiples</translation>
    </message>
    <message>
        <source>ElGamal encryption</source>
        <translation>Chiffrement d’ElGamal</translation>
    </message>
    <message>
        <source>ECDH key agreement</source>
        <translation>Échange de clés ECDH</translation>
    </message>
    <message>
        <source>ECDSA signatures</source>
        <translation>Signatures ECDSA</translation>
    </message>
    <message>
        <source>%1 over F_%2</source>
        <translation>%1 sur F_%2</translation>
    </message>
    <message>
        <source>%1 needs a point of the curve, and %2 has none besides O.</source>
        <translation>«&#xa0;%1&#xa0;» demande un point de la courbe, et %2 n’en a aucun hormis O.</translation>
    </message>
    <message>
        <source>%1 needs two points with different x, and %2 has none.</source>
        <translation>«&#xa0;%1&#xa0;» demande deux points de x différents, et %2 n’en a pas.</translation>
    </message>
    <message>
        <source>%1 needs a point of order 3 or more, and %2 has none.</source>
        <translation>«&#xa0;%1&#xa0;» demande un point d’ordre 3 ou plus, et %2 n’en a aucun.</translation>
    </message>
    <message>
        <source>%1 needs a base point of prime order, and %2 has no prime order subgroup.</source>
        <translation>«&#xa0;%1&#xa0;» demande un point de base d’ordre premier, et %2 n’a aucun sous-groupe d’ordre premier.</translation>
    </message>
    <message>
        <source>%1 needs a base point with r = x(kG) mod n not 0 for some nonce k, and every base point of %2 gives r = 0.</source>
        <translation>«&#xa0;%1&#xa0;» demande un point de base pour lequel r = x(kG) mod n n’est pas 0 pour au moins un nonce k, et tout point de base de %2 donne r = 0.</translation>
    </message>
    <message>
        <source>one point</source>
        <translation>un point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>The curve %1 over F&lt;sub&gt;%2&lt;/sub&gt; (a = %3, b = %4, p = %5) has %6 and the point at infinity O. Points are written (x, y).</source>
        <translation>La courbe %1 sur F&lt;sub&gt;%2&lt;/sub&gt; (a = %3, b = %4, p = %5) a %6 et le point à l’infini O. Les points s’écrivent (x, y).</translation>
    </message>
    <message>
        <source>Find the inverse of %1 modulo %2.</source>
        <translation>Trouvez l’inverse de %1 modulo %2.</translation>
    </message>
    <message>
        <source>Compute P + Q for P = (x&lt;sub&gt;1&lt;/sub&gt;, y&lt;sub&gt;1&lt;/sub&gt;) = %1 and Q = (x&lt;sub&gt;2&lt;/sub&gt;, y&lt;sub&gt;2&lt;/sub&gt;) = %2.</source>
        <translation>Calculez P + Q pour P = (x&lt;sub&gt;1&lt;/sub&gt;, y&lt;sub&gt;1&lt;/sub&gt;) = %1 et Q = (x&lt;sub&gt;2&lt;/sub&gt;, y&lt;sub&gt;2&lt;/sub&gt;) = %2.</translation>
    </message>
    <message>
        <source>Compute 2P for P = (x&lt;sub&gt;1&lt;/sub&gt;, y&lt;sub&gt;1&lt;/sub&gt;) = %1.</source>
        <translation>Calculez 2P pour P = (x&lt;sub&gt;1&lt;/sub&gt;, y&lt;sub&gt;1&lt;/sub&gt;) = %1.</translation>
    </message>
    <message>
        <source>Compute %1P for P = %2.</source>
        <translation>Calculez %1P pour P = %2.</translation>
    </message>
    <message>
        <source>ElGamal on the base point P = %1 of prime order q = %2: Alice&apos;s private key is d = %3. Bob encrypts the message point M = %4 for her with the random number k = %5, and Alice decrypts the ciphertext (C1, C2).</source>
        <translation>ElGamal sur le point de base P = %1 d’ordre premier q = %2&#xa0;: la clé privée d’Alice est d = %3. Bob chiffre pour elle le point message M = %4 avec le nombre aléatoire k = %5, et Alice déchiffre le chiffré (C1, C2).</translation>
    </message>
    <message>
        <source>ECDH on the base point P = %1 of prime order q = %2: Alice&apos;s private key is a = %3, Bob&apos;s is b = %4. Each sends the other a public key and computes the shared point from the one received.</source>
        <translation>ECDH sur le point de base P = %1 d’ordre premier q = %2&#xa0;: la clé privée d’Alice est a = %3, celle de Bob b = %4. Chacun envoie à l’autre une clé publique et calcule le point partagé à partir de celle qu’il reçoit.</translation>
    </message>
    <message>
        <source>ECDSA on the base point G = %1 of prime order n = %2: sign the message hash h = %3 with the private key d = %4 and the nonce k = %5, then verify the signature (r, s): it is valid when x(X) mod n = r.</source>
        <translation>ECDSA sur le point de base G = %1 d’ordre premier n = %2&#xa0;: signez l’empreinte h = %3 du message avec la clé privée d = %4 et le nonce k = %5, puis vérifiez la signature (r, s)&#xa0;: elle est valide quand x(X) mod n = r.</translation>
    </message>
    <message>
        <source>signature (r, s)</source>
        <translation>signature (r, s)</translation>
    </message>
    <message>
        <source>Enter %1 as a number from 1 to %2.</source>
        <translation>Saisissez %1 sous la forme d’un nombre de 1 à %2.</translation>
    </message>
    <message>
        <source>Enter the shared point aB = bA as (x, y), or O for the point at infinity.</source>
        <translation>Saisissez le point partagé aB = bA sous la forme (x, y), ou O pour le point à l’infini.</translation>
    </message>
    <message>
        <source>Enter the signature as (r, s).</source>
        <translation>Saisissez la signature sous la forme (r, s).</translation>
    </message>
    <message>
        <source>Enter %1 as (x, y), or O for the point at infinity.</source>
        <translation>Saisissez %1 sous la forme (x, y), ou O pour le point à l’infini.</translation>
    </message>
    <message>
        <source>Pohlig–Hellman</source>
        <translation>Pohlig–Hellman</translation>
    </message>
    <message>
        <source>Nonce reuse</source>
        <translation>Nonce réutilisé</translation>
    </message>
    <message>
        <source>Discrete logarithms by Pohlig–Hellman</source>
        <translation>Logarithmes discrets par Pohlig–Hellman</translation>
    </message>
    <message>
        <source>ECDSA keys from a reused nonce</source>
        <translation>Clés ECDSA tirées d’un nonce réutilisé</translation>
    </message>
    <message>
        <source>%1 needs a point whose order has two different prime factors, and %2 has none.</source>
        <translation>«&#xa0;%1&#xa0;» demande un point dont l’ordre a deux facteurs premiers différents, et %2 n’en a aucun.</translation>
    </message>
    <message>
        <source>%1 needs a nonce that signs two different hashes, and no base point of %2 has one.</source>
        <translation>«&#xa0;%1&#xa0;» demande un nonce qui signe deux empreintes différentes, et aucun point de base de %2 n’en a.</translation>
    </message>
    <message>
        <source>Find k with Q = kP for P = %1 of order n = %2 and Q = %3: for each prime power m of n, compute P′ = (n/m)·P, Q′ = (n/m)·Q and k mod m, the multiple of P′ that gives Q′; then combine the residues by the Chinese remainder theorem.</source>
        <translation>Trouvez k tel que Q = kP pour P = %1 d’ordre n = %2 et Q = %3&#xa0;: pour chaque puissance de premier m de n, calculez P′ = (n/m)·P, Q′ = (n/m)·Q et k mod m, le multiple de P′ qui donne Q′&#xa0;; combinez ensuite les restes par le théorème des restes chinois.</translation>
    </message>
    <message>
        <source>Enter k as a number from 0 to %1.</source>
        <translation>Saisissez k comme un nombre de 0 à %1.</translation>
    </message>
    <message>
        <source>Enter the private key d as a number from 1 to %1.</source>
        <translation>Saisissez la clé privée d comme un nombre de 1 à %1.</translation>
    </message>
    <message>
        <source>ECDSA on the base point G = %1 of prime order n = %2: the signer with the public key Q = %3 signed the hash h₁ = %4 as (r, s₁) = %5 and the hash h₂ = %6 as (r, s₂) = %7, both with the same nonce. Recover the nonce k and the private key d.</source>
        <translation>ECDSA sur le point de base G = %1 d’ordre premier n = %2&#xa0;: le signataire de clé publique Q = %3 a signé l’empreinte h₁ = %4 en (r, s₁) = %5 et l’empreinte h₂ = %6 en (r, s₂) = %7, toutes deux avec le même nonce. Retrouvez le nonce k et la clé privée d.</translation>
    </message>
    <message>
        <source>Work it out by double-and-add along the bits of %1 = %2b.</source>
        <translation>Calculez-le en doublant et ajoutant selon les bits de %1 = %2b.</translation>
    </message>
    <message>
        <source>Work it out by repeated addition: 2P = P + P, 3P = 2P + P, …</source>
        <translation>Calculez-le par additions successives&#xa0;: 2P = P + P, 3P = 2P + P, …</translation>
    </message>
    <message>
        <source>Hint: P has order %1, so %2P = −%3.</source>
        <translation>Indice&#xa0;: P est d’ordre %1, donc %2P = −%3.</translation>
    </message>
    <message>
        <source>Work out %1 by double-and-add along the bits of %2 = %3b, then negate it.</source>
        <translation>Calculez %1 en doublant et ajoutant selon les bits de %2 = %3b, puis prenez son opposé.</translation>
    </message>
    <message>
        <source>Work out %1 by repeated addition, then negate it.</source>
        <translation>Calculez %1 par additions successives, puis prenez son opposé.</translation>
    </message>
    <message>
        <source>Type each number into its own box.</source>
        <translation>Saisissez chaque nombre dans sa propre case.</translation>
    </message>
    <message>
        <source>Type each number into its own box, a point as its x and y. For the point at infinity O, type −1 into both boxes of the point.</source>
        <translation>Saisissez chaque nombre dans sa propre case, un point par son x et son y. Pour le point à l’infini O, saisissez −1 dans les deux cases du point.</translation>
    </message>
    <message>
        <source>Edwards sum</source>
        <translation>Somme d’Edwards</translation>
    </message>
    <message>
        <source>Montgomery ladder</source>
        <translation>Échelle de Montgomery</translation>
    </message>
    <message>
        <source>EdDSA</source>
        <translation>EdDSA</translation>
    </message>
    <message>
        <source>Sums on the Edwards model</source>
        <translation>Sommes sur le modèle d’Edwards</translation>
    </message>
    <message>
        <source>Multiples by the Montgomery ladder</source>
        <translation>Multiples par l’échelle de Montgomery</translation>
    </message>
    <message>
        <source>EdDSA signatures on the Edwards model</source>
        <translation>Signatures EdDSA sur le modèle d’Edwards</translation>
    </message>
    <message>
        <source>%1 needs a complete Edwards model of the curve, and %2 has none: that takes a single point of order 2 and a point of order 4.</source>
        <translation>%1 demande un modèle d’Edwards complet de la courbe, et %2 n’en a pas&#xa0;: il faut un seul point d’ordre 2 et un point d’ordre 4.</translation>
    </message>
    <message>
        <source>Compute P + Q on the curve&apos;s Edwards model x&lt;sup&gt;2&lt;/sup&gt; + y&lt;sup&gt;2&lt;/sup&gt; = 1 + dx&lt;sup&gt;2&lt;/sup&gt;y&lt;sup&gt;2&lt;/sup&gt; with d = %1, whose neutral element is (0, 1), for P = (x&lt;sub&gt;1&lt;/sub&gt;, y&lt;sub&gt;1&lt;/sub&gt;) = %2 and Q = (x&lt;sub&gt;2&lt;/sub&gt;, y&lt;sub&gt;2&lt;/sub&gt;) = %3: x&lt;sub&gt;3&lt;/sub&gt; = (x&lt;sub&gt;1&lt;/sub&gt;y&lt;sub&gt;2&lt;/sub&gt; + y&lt;sub&gt;1&lt;/sub&gt;x&lt;sub&gt;2&lt;/sub&gt;)/(1 + t), y&lt;sub&gt;3&lt;/sub&gt; = (y&lt;sub&gt;1&lt;/sub&gt;y&lt;sub&gt;2&lt;/sub&gt; − x&lt;sub&gt;1&lt;/sub&gt;x&lt;sub&gt;2&lt;/sub&gt;)/(1 − t).</source>
        <translation>Calculez P + Q sur le modèle d’Edwards x&lt;sup&gt;2&lt;/sup&gt; + y&lt;sup&gt;2&lt;/sup&gt; = 1 + dx&lt;sup&gt;2&lt;/sup&gt;y&lt;sup&gt;2&lt;/sup&gt; de la courbe avec d = %1, dont l’élément neutre est (0, 1), pour P = (x&lt;sub&gt;1&lt;/sub&gt;, y&lt;sub&gt;1&lt;/sub&gt;) = %2 et Q = (x&lt;sub&gt;2&lt;/sub&gt;, y&lt;sub&gt;2&lt;/sub&gt;) = %3&#xa0;: x&lt;sub&gt;3&lt;/sub&gt; = (x&lt;sub&gt;1&lt;/sub&gt;y&lt;sub&gt;2&lt;/sub&gt; + y&lt;sub&gt;1&lt;/sub&gt;x&lt;sub&gt;2&lt;/sub&gt;)/(1 + t), y&lt;sub&gt;3&lt;/sub&gt; = (y&lt;sub&gt;1&lt;/sub&gt;y&lt;sub&gt;2&lt;/sub&gt; − x&lt;sub&gt;1&lt;/sub&gt;x&lt;sub&gt;2&lt;/sub&gt;)/(1 − t).</translation>
    </message>
    <message>
        <source>Compute %1P for P = %2 by the Montgomery ladder along the bits of %1 = %3b. The first bit gives (R&lt;sub&gt;0&lt;/sub&gt;, R&lt;sub&gt;1&lt;/sub&gt;) = (P, 2P); each further bit b makes R&lt;sub&gt;1−b&lt;/sub&gt; = R&lt;sub&gt;0&lt;/sub&gt; + R&lt;sub&gt;1&lt;/sub&gt; and doubles R&lt;sub&gt;b&lt;/sub&gt;. Give the pair after every bit.</source>
        <translation>Calculez %1P pour P = %2 par l’échelle de Montgomery, le long des bits de %1 = %3b. Le premier bit donne (R&lt;sub&gt;0&lt;/sub&gt;, R&lt;sub&gt;1&lt;/sub&gt;) = (P, 2P)&#xa0;; chaque bit b suivant fait R&lt;sub&gt;1−b&lt;/sub&gt; = R&lt;sub&gt;0&lt;/sub&gt; + R&lt;sub&gt;1&lt;/sub&gt; et double R&lt;sub&gt;b&lt;/sub&gt;. Donnez la paire après chaque bit.</translation>
    </message>
    <message>
        <source>EdDSA on the Edwards model x&lt;sup&gt;2&lt;/sup&gt; + y&lt;sup&gt;2&lt;/sup&gt; = 1 + dx&lt;sup&gt;2&lt;/sup&gt;y&lt;sup&gt;2&lt;/sup&gt; of the curve with d = %1, whose neutral element is (0, 1), and the base point B = %2 of prime order ℓ = %3: the secret scalar is s = %4 and the nonce r = %5; the challenge h = H(R, A, M) mod ℓ comes to h = %6. Sign, then verify: the signature (R, S) is valid when S·B = R + h·A.</source>
        <translation>EdDSA sur le modèle d’Edwards x&lt;sup&gt;2&lt;/sup&gt; + y&lt;sup&gt;2&lt;/sup&gt; = 1 + dx&lt;sup&gt;2&lt;/sup&gt;y&lt;sup&gt;2&lt;/sup&gt; de la courbe avec d = %1, dont l’élément neutre est (0, 1), et le point de base B = %2 d’ordre premier ℓ = %3&#xa0;: le scalaire secret est s = %4 et le nonce r = %5&#xa0;; le défi h = H(R, A, M) mod ℓ vaut h = %6. Signez, puis vérifiez&#xa0;: la signature (R, S) est valide quand S·B = R + h·A.</translation>
    </message>
    <message>
        <source>Enter P + Q as (x, y); the neutral element is (0, 1).</source>
        <translation>Saisissez P + Q sous la forme (x, y)&#xa0;; l’élément neutre est (0, 1).</translation>
    </message>
    <message>
        <source>Enter S as a number from 0 to %1.</source>
        <translation>Saisissez S comme un nombre de 0 à %1.</translation>
    </message>
    <message>
        <source>Type each number into its own box, a point as its x and y.</source>
        <translation>Tapez chaque nombre dans sa propre case, un point comme son x et son y.</translation>
    </message>
</context>
<context>
    <name>SheetWriter</name>
    <message>
        <source>Exercise sheet: %1 over F_%2, seed %3</source>
        <translation>Feuille d’exercices&#xa0;: %1 sur F_%2, graine %3</translation>
    </message>
    <message>
        <source>Exercise sheet</source>
        <translation>Feuille d’exercices</translation>
    </message>
    <message>
        <source>Answer key</source>
        <translation>Corrigé</translation>
    </message>
    <message>
        <source>%1 over F&lt;sub&gt;%2&lt;/sub&gt;, seed %3.</source>
        <translation>%1 sur F&lt;sub&gt;%2&lt;/sub&gt;, graine %3.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>the language code of this translation, for the HTML page</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Kelvane %1 over F_%2, seed %3</source>
        <translation>Kelvane %1 sur F_%2, graine %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Answer key: %1 over F_%2, seed %3</source>
        <translation>Corrigé&#xa0;: %1 sur F_%2, graine %3</translation>
    </message>
    <message>
        <source>Name: %1 &amp;nbsp; Date: %2 &amp;nbsp; Seed: %3</source>
        <translation>Nom&#xa0;: %1 &amp;nbsp; Date&#xa0;: %2 &amp;nbsp; Graine&#xa0;: %3</translation>
    </message>
    <message>
        <source>Cannot write %1: it is a folder. Add a name for the sheet&apos;s file to it.</source>
        <translation>Impossible d’écrire %1&#xa0;: c’est un dossier. Ajoutez-y un nom de fichier pour la feuille.</translation>
    </message>
    <message>
        <source>Cannot write %1: there is no folder %2.</source>
        <translation>Impossible d’écrire %1&#xa0;: le dossier %2 n’existe pas.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2 is a file, not a folder.</source>
        <translation>Impossible d’écrire %1&#xa0;: %2 est un fichier, pas un dossier.</translation>
    </message>
    <message>
        <source>Seed %1 · page %2</source>
        <translation>Graine %1 · page %2</translation>
    </message>
</context>
<context>
    <name>SmallCurvePohligHellman</name>
    <message>
        <source>Next Step</source>
        <translation>Étape suivante</translation>
    </message>
    <message>
        <source>A small curve whose group order has more than one prime factor</source>
        <translation>Une petite courbe dont l’ordre du groupe a plus d’un facteur premier</translation>
    </message>
    <message>
        <source>The next prime power of the order, then the combination</source>
        <translation>La puissance de premier suivante de l’ordre, puis la combinaison</translation>
    </message>
    <message>
        <source>y² = x³ + %1x + %2 over F_%3</source>
        <translation>y² = x³ + %1x + %2 sur F_%3</translation>
    </message>
    <message>
        <source>On a small curve:</source>
        <translation>Sur une petite courbe&#xa0;:</translation>
    </message>
    <message>
        <source>P = %1 has order n = %2; Q = %3.</source>
        <translation>P = %1 est d’ordre n = %2&#xa0;; Q = %3.</translation>
    </message>
    <message>
        <source>Step %1 of %2, the subgroup of order %3 (orange): P′ = %4·P = %5, Q′ = %4·Q = %6, and Q′ = %7·P′, so k ≡ %7 (mod %3).</source>
        <translation>Étape %1 sur %2, le sous-groupe d’ordre %3 (en orange)&#xa0;: P′ = %4·P = %5, Q′ = %4·Q = %6, et Q′ = %7·P′, donc k ≡ %7 (mod %3).</translation>
    </message>
    <message>
        <source>The Chinese remainder theorem: %1 give k = %2, and %2·P = Q.</source>
        <translation>Le théorème des restes chinois&#xa0;: %1 donnent k = %2, et %2·P = Q.</translation>
    </message>
</context>
<context>
    <name>SmartPage</name>
    <message>
        <source>Anomalous curves: Smart&apos;s attack</source>
        <translation>Courbes anomales&#xa0;: l’attaque de Smart</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;What went wrong:&lt;/b&gt; the curve has exactly p points. Lifted to the p-adic numbers, p·P falls into the points that reduce to O, where the elliptic logarithm ψ = −x/y is an ordinary number: k = ψ(pQ)/ψ(pP) mod p, after two multiplications modulo p² — whatever the size of p. This lab curve comes from complex multiplication by a small discriminant D, a recipe that makes #E = p on purpose.&lt;/p&gt;&lt;p&gt;&lt;b&gt;How standards prevent it:&lt;/b&gt; #E ≠ p is one of the domain-parameter checks of SEC 1 and ANSI X9.62; Brainpool (RFC 5639) also demands a large class number, which rules out complex multiplication by small D.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ce qui a mal tourné&#xa0;:&lt;/b&gt; la courbe a exactement p points. Relevé dans les nombres p-adiques, p·P tombe parmi les points qui se réduisent en O, où le logarithme elliptique ψ = −x/y est un nombre ordinaire&#xa0;: k = ψ(pQ)/ψ(pP) mod p, après deux multiplications modulo p² — quelle que soit la taille de p. Cette courbe de laboratoire vient de la multiplication complexe par un petit discriminant D, une recette qui donne #E = p à dessein.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Comment les normes l’empêchent&#xa0;:&lt;/b&gt; #E ≠ p fait partie des vérifications des paramètres de domaine de SEC 1 et d’ANSI X9.62&#xa0;; Brainpool (RFC 5639) exige en outre un grand nombre de classes, ce qui exclut la multiplication complexe par un petit D.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 bits</source>
        <translation>%1 bits</translation>
    </message>
    <message>
        <source>The size of the anomalous curve&apos;s prime p</source>
        <translation>La taille du nombre premier p de la courbe anomale</translation>
    </message>
    <message>
        <source>Bits of p:</source>
        <translation>Bits de p&#xa0;:</translation>
    </message>
    <message>
        <source>Made by complex multiplication with D = %1: #E = p.</source>
        <translation>Obtenue par multiplication complexe avec D = %1&#xa0;: #E = p.</translation>
    </message>
    <message>
        <source>No k was found.</source>
        <translation>Aucun k n’a été trouvé.</translation>
    </message>
    <message>
        <source>The curve over Z/p²: y² = x³ + %1x + %2</source>
        <translation>La courbe sur Z/p²&#xa0;: y² = x³ + %1x + %2</translation>
    </message>
    <message>
        <source>P lifted by Hensel&apos;s lemma: %1</source>
        <translation>P relevé par le lemme de Hensel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Q lifted: %1</source>
        <translation>Q relevé&#xa0;: %1</translation>
    </message>
    <message>
        <source>kP = Q: the logarithm is found, where rho would need about 2^%1 steps.</source>
        <translation>kP = Q&#xa0;: le logarithme est trouvé, là où rho demanderait environ 2^%1 pas.</translation>
    </message>
</context>
<context>
    <name>TutorText</name>
    <message>
        <source>The verdict</source>
        <translation>Le verdict</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>a list of boxes</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between boxes of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>right modulo %1, but write each coordinate as a number from 0 to %2.</source>
        <translation>juste modulo %1, mais écrivez chaque coordonnée comme un nombre de 0 à %2.</translation>
    </message>
    <message>
        <source>right modulo %1, but write it as a number from 0 to %2.</source>
        <translation>juste modulo %1, mais écrivez-le comme un nombre de 0 à %2.</translation>
    </message>
    <message>
        <source>this is the value of %1: the steps are in the wrong order.</source>
        <translation>c’est la valeur de %1&#xa0;: les étapes sont dans le mauvais ordre.</translation>
    </message>
    <message>
        <source>this is −(%1), the third point on the line: reflect it in the x-axis.</source>
        <translation>c’est −(%1), le troisième point sur la droite&#xa0;: prenez son symétrique par rapport à l’axe des x.</translation>
    </message>
    <message>
        <source>this is dC1 itself; negate it: %1.</source>
        <translation>c’est dC1 lui-même&#xa0;; prenez son opposé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the sign of y is wrong: this is −%1.</source>
        <translation>le signe de y est faux&#xa0;: c’est −%1.</translation>
    </message>
    <message>
        <source>x and y are swapped: write the point as (x, y).</source>
        <translation>x et y sont inversés&#xa0;: écrivez le point sous la forme (x, y).</translation>
    </message>
    <message>
        <source>this is the point at infinity O, not (0, 0): enter it with Inf.</source>
        <translation>c’est le point à l’infini O, pas (0, 0)&#xa0;: saisissez-le avec Inf.</translation>
    </message>
    <message>
        <source>(0, 0) is a point of this curve, not the point at infinity O.</source>
        <translation>(0, 0) est un point de cette courbe, pas le point à l’infini O.</translation>
    </message>
    <message>
        <source>the subtraction is the wrong way round: y₂ − y₁, not y₁ − y₂.</source>
        <translation>la soustraction est à l’envers&#xa0;: y₂ − y₁, pas y₁ − y₂.</translation>
    </message>
    <message>
        <source>the subtraction is the wrong way round: x₂ − x₁, not x₁ − x₂.</source>
        <translation>la soustraction est à l’envers&#xa0;: x₂ − x₁, pas x₁ − x₂.</translation>
    </message>
    <message>
        <source>this is %1 itself, not its inverse modulo %2.</source>
        <translation>c’est %1 lui-même, pas son inverse modulo %2.</translation>
    </message>
    <message>
        <source>this inverts the numerator; the inverse is of %1.</source>
        <translation>ici, c’est le numérateur qui est inversé&#xa0;; il faut l’inverse de %1.</translation>
    </message>
    <message>
        <source>this is the inverse of x₁ − x₂; take x₂ − x₁.</source>
        <translation>c’est l’inverse de x₁ − x₂&#xa0;; prenez x₂ − x₁.</translation>
    </message>
    <message>
        <source>this is the inverse of y₁: the 2 of 2y₁ is missing.</source>
        <translation>c’est l’inverse de y₁&#xa0;: il manque le 2 de 2y₁.</translation>
    </message>
    <message>
        <source>a is missing: the numerator is 3x₁² + a.</source>
        <translation>il manque a&#xa0;: le numérateur est 3x₁² + a.</translation>
    </message>
    <message>
        <source>the factor 3 is missing: the numerator is 3x₁² + a.</source>
        <translation>il manque le facteur 3&#xa0;: le numérateur est 3x₁² + a.</translation>
    </message>
    <message>
        <source>right modulo %1, but this box takes 3x₁² + a as a plain integer, not reduced.</source>
        <translation>juste modulo %1, mais cette case attend 3x₁² + a comme entier, sans le réduire.</translation>
    </message>
    <message>
        <source>numerator and denominator are swapped: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹.</source>
        <translation>numérateur et dénominateur sont inversés&#xa0;: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹.</translation>
    </message>
    <message>
        <source>the fraction is upside down: 2y₁ goes below, λ = (3x₁² + a)·(2y₁)⁻¹.</source>
        <translation>la fraction est à l’envers&#xa0;: 2y₁ va en bas, λ = (3x₁² + a)·(2y₁)⁻¹.</translation>
    </message>
    <message>
        <source>the sign is wrong: subtract in the same order above and below, λ = (y₂ − y₁)·(x₂ − x₁)⁻¹.</source>
        <translation>le signe est faux&#xa0;: soustrayez dans le même ordre en haut et en bas, λ = (y₂ − y₁)·(x₂ − x₁)⁻¹.</translation>
    </message>
    <message>
        <source>this multiplies by %1; λ needs its inverse.</source>
        <translation>ici, on multiplie par %1&#xa0;; λ demande son inverse.</translation>
    </message>
    <message>
        <source>a is missing from the numerator: λ = (3x₁² + a)·(2y₁)⁻¹.</source>
        <translation>il manque a au numérateur&#xa0;: λ = (3x₁² + a)·(2y₁)⁻¹.</translation>
    </message>
    <message>
        <source>one x is missing: %1.</source>
        <translation>il manque un x&#xa0;: %1.</translation>
    </message>
    <message>
        <source>this is the doubling&apos;s λ² − 2x₁; a sum takes %1.</source>
        <translation>c’est le λ² − 2x₁ du doublement&#xa0;; une somme demande %1.</translation>
    </message>
    <message>
        <source>this is λ² alone: %1.</source>
        <translation>c’est λ² seul&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the bracket is the wrong way round: %1.</source>
        <translation>la parenthèse est à l’envers&#xa0;: %1.</translation>
    </message>
    <message>
        <source>this is the y of the third point on the line; reflect it: %1.</source>
        <translation>c’est le y du troisième point sur la droite&#xa0;; prenez son symétrique&#xa0;: %1.</translation>
    </message>
    <message>
        <source>this mixes P and Q: take x₁ and y₁ of the same point, %1.</source>
        <translation>ici, P et Q sont mélangés&#xa0;: prenez x₁ et y₁ du même point, %1.</translation>
    </message>
    <message>
        <source>one addition short: this is %1%3, not %2%3.</source>
        <translation>une addition de moins&#xa0;: c’est %1%3, pas %2%3.</translation>
    </message>
    <message>
        <source>one addition too many: this is %1%3, not %2%3.</source>
        <translation>une addition de trop&#xa0;: c’est %1%3, pas %2%3.</translation>
    </message>
    <message>
        <source>the bits of %1 = %2b are read from the wrong end: double-and-add starts at the highest bit.</source>
        <translation>les bits de %1 = %2b sont lus dans le mauvais sens&#xa0;: doubler-et-ajouter commence par le bit de poids fort.</translation>
    </message>
    <message>
        <source>this takes %1 where %2 belongs: %3.</source>
        <translation>ici, on prend %1 là où il faut %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>this multiplies %1 instead of %2: %3.</source>
        <translation>ici, on multiplie %1 au lieu de %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>encryption adds the mask: C2 = M + kQ, not M − kQ.</source>
        <translation>le chiffrement ajoute le masque&#xa0;: C2 = M + kQ, pas M − kQ.</translation>
    </message>
    <message>
        <source>this adds Q itself; the mask is kQ: C2 = M + kQ.</source>
        <translation>ici, on ajoute Q lui-même&#xa0;; le masque est kQ&#xa0;: C2 = M + kQ.</translation>
    </message>
    <message>
        <source>this adds C1 = kP; the mask is kQ: C2 = M + kQ.</source>
        <translation>ici, on ajoute C1 = kP&#xa0;; le masque est kQ&#xa0;: C2 = M + kQ.</translation>
    </message>
    <message>
        <source>this negates x; negate y instead: %1.</source>
        <translation>ici, c’est x qui est changé de signe&#xa0;; changez plutôt le signe de y&#xa0;: %1.</translation>
    </message>
    <message>
        <source>decryption takes the mask away: M = C2 − dC1 = C2 + (−dC1), not C2 + dC1.</source>
        <translation>le déchiffrement retire le masque&#xa0;: M = C2 − dC1 = C2 + (−dC1), pas C2 + dC1.</translation>
    </message>
    <message>
        <source>this is C2 itself; add −dC1 to it: M = C2 + (−dC1).</source>
        <translation>c’est C2 lui-même&#xa0;; ajoutez-lui −dC1&#xa0;: M = C2 + (−dC1).</translation>
    </message>
    <message>
        <source>this j also gives a square, but a smaller j does too: try j = 0, 1, 2, … in turn.</source>
        <translation>ce j donne aussi un carré, mais un j plus petit aussi&#xa0;: essayez j = 0, 1, 2, … dans l’ordre.</translation>
    </message>
    <message>
        <source>for this j, x³ + ax + b mod p is no perfect square.</source>
        <translation>pour ce j, x³ + ax + b mod p n’est pas un carré parfait.</translation>
    </message>
    <message>
        <source>j runs from 0 to k − 1 = %1.</source>
        <translation>j va de 0 à k − 1 = %1.</translation>
    </message>
    <message>
        <source>j is missing: x = m·k + j.</source>
        <translation>il manque j&#xa0;: x = m·k + j.</translation>
    </message>
    <message>
        <source>m and k are multiplied: x = m·k + j.</source>
        <translation>m et k se multiplient&#xa0;: x = m·k + j.</translation>
    </message>
    <message>
        <source>this is x³ + ax + b mod p itself; y is its square root.</source>
        <translation>c’est x³ + ax + b mod p lui-même&#xa0;; y en est la racine carrée.</translation>
    </message>
    <message>
        <source>p − y is a square root modulo p too, but this lesson takes the integer square root.</source>
        <translation>p − y est aussi une racine carrée modulo p, mais cette leçon prend la racine carrée entière.</translation>
    </message>
    <message>
        <source>this is worked out modulo p = %1; ECDSA takes %2 modulo n = %3.</source>
        <translation>c’est calculé modulo p = %1&#xa0;; ECDSA calcule %2 modulo n = %3.</translation>
    </message>
    <message>
        <source>the coordinates are reduced modulo n = %1; a point&apos;s coordinates stay modulo p = %2.</source>
        <translation>les coordonnées sont réduites modulo n = %1&#xa0;; celles d’un point restent modulo p = %2.</translation>
    </message>
    <message>
        <source>this is x(R) itself; reduce it modulo n = %1.</source>
        <translation>c’est x(R) lui-même&#xa0;; réduisez-le modulo n = %1.</translation>
    </message>
    <message>
        <source>this comes from y(R); r = x(R) mod n.</source>
        <translation>cela vient de y(R)&#xa0;; r = x(R) mod n.</translation>
    </message>
    <message>
        <source>the sign is wrong: this is −k⁻¹ mod n.</source>
        <translation>le signe est faux&#xa0;: c’est −k⁻¹ mod n.</translation>
    </message>
    <message>
        <source>this multiplies by k; s takes its inverse: s = k⁻¹(h + r·d) mod n.</source>
        <translation>ici, on multiplie par k&#xa0;; s demande son inverse&#xa0;: s = k⁻¹(h + r·d) mod n.</translation>
    </message>
    <message>
        <source>the sign is wrong: s = k⁻¹(h + r·d) adds r·d.</source>
        <translation>le signe est faux&#xa0;: s = k⁻¹(h + r·d) ajoute r·d.</translation>
    </message>
    <message>
        <source>k⁻¹ multiplies the whole bracket: s = k⁻¹·(h + r·d) mod n.</source>
        <translation>k⁻¹ multiplie toute la parenthèse&#xa0;: s = k⁻¹·(h + r·d) mod n.</translation>
    </message>
    <message>
        <source>r is missing: s = k⁻¹(h + r·d) mod n.</source>
        <translation>il manque r&#xa0;: s = k⁻¹(h + r·d) mod n.</translation>
    </message>
    <message>
        <source>this multiplies by s; %1 takes w = s⁻¹.</source>
        <translation>ici, on multiplie par s&#xa0;; %1 demande w = s⁻¹.</translation>
    </message>
    <message>
        <source>the second term takes the public key: X = u1·G + u2·Q.</source>
        <translation>le second terme prend la clé publique&#xa0;: X = u1·G + u2·Q.</translation>
    </message>
    <message>
        <source>G and Q are swapped: X = u1·G + u2·Q.</source>
        <translation>G et Q sont inversés&#xa0;: X = u1·G + u2·Q.</translation>
    </message>
    <message>
        <source>the two terms are added: X = u1·G + u2·Q.</source>
        <translation>les deux termes s’additionnent&#xa0;: X = u1·G + u2·Q.</translation>
    </message>
    <message>
        <source>x(X) is compared with r unreduced; valid means x(X) mod n = r.</source>
        <translation>x(X) est comparé à r sans réduction&#xa0;; valide signifie x(X) mod n = r.</translation>
    </message>
    <message>
        <source>type both coordinates, or press Inf for O.</source>
        <translation>saisissez les deux coordonnées, ou appuyez sur Inf pour O.</translation>
    </message>
    <message>
        <source>type a number.</source>
        <translation>saisissez un nombre.</translation>
    </message>
    <message>
        <source>right for your value of %1, but %1 above is wrong.</source>
        <translation>juste pour votre valeur de %1, mais %1 plus haut est faux.</translation>
    </message>
    <message>
        <source>right for your values of %1, but those above are wrong.</source>
        <translation>juste pour vos valeurs de %1, mais celles du dessus sont fausses.</translation>
    </message>
    <message>
        <source>%1 Or: %2</source>
        <comment>two explanations of one value</comment>
        <translation>%1 Ou bien&#xa0;: %2</translation>
    </message>
    <message>
        <source>wrong, and so is %1 above, which it is worked out from: put that right first.</source>
        <translation>faux, tout comme %1 plus haut, dont il se déduit&#xa0;: corrigez d’abord cela.</translation>
    </message>
    <message>
        <source>this step is wrong, but %1 above is right: recompute it from there.</source>
        <translation>cette étape est fausse, mais %1 plus haut est juste&#xa0;: refaites le calcul à partir de là.</translation>
    </message>
    <message>
        <source>this step is wrong, but %1 above are right: recompute it from them.</source>
        <translation>cette étape est fausse, mais %1 plus haut sont justes&#xa0;: refaites le calcul à partir d’eux.</translation>
    </message>
    <message>
        <source>this step is wrong: recompute it.</source>
        <translation>cette étape est fausse&#xa0;: refaites le calcul.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a box and what the tutor says of it</comment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Then reduce modulo %1: add %1 while it is negative.</source>
        <translation>Puis réduisez modulo %1&#xa0;: ajoutez %1 tant que c’est négatif.</translation>
    </message>
    <message>
        <source>Try t = 1, 2, 3, … until %1·t mod %2 = 1, or use the extended Euclidean algorithm.</source>
        <translation>Essayez t = 1, 2, 3, … jusqu’à ce que %1·t mod %2 = 1, ou utilisez l’algorithme d’Euclide étendu.</translation>
    </message>
    <message>
        <source>Doubling (%1, %2): λ = (3x₁² + a)·(2y₁)⁻¹ mod p = (3·%5 + %3)·(2·%2)⁻¹ mod %4.</source>
        <translation>Doublement de (%1, %2)&#xa0;: λ = (3x₁² + a)·(2y₁)⁻¹ mod p = (3·%5 + %3)·(2·%2)⁻¹ mod %4.</translation>
    </message>
    <message>
        <source>O is the neutral point: O + R = R.</source>
        <translation>O est l’élément neutre&#xa0;: O + R = R.</translation>
    </message>
    <message>
        <source>The two points have the same x and opposite y: their sum is O.</source>
        <translation>Les deux points ont le même x et des y opposés&#xa0;: leur somme est O.</translation>
    </message>
    <message>
        <source>Then X = λ² − 2x₁ and Y = λ(x₁ − X) − y₁, modulo %1.</source>
        <translation>Puis X = λ² − 2x₁ et Y = λ(x₁ − X) − y₁, modulo %1.</translation>
    </message>
    <message>
        <source>Adding: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹ mod p = (%1 − %2)·(%3 − %4)⁻¹ mod %5.</source>
        <translation>Addition&#xa0;: λ = (y₂ − y₁)·(x₂ − x₁)⁻¹ mod p = (%1 − %2)·(%3 − %4)⁻¹ mod %5.</translation>
    </message>
    <message>
        <source>Then X = λ² − x₁ − x₂ and Y = λ(x₁ − X) − y₁, modulo %1.</source>
        <translation>Puis X = λ² − x₁ − x₂ et Y = λ(x₁ − X) − y₁, modulo %1.</translation>
    </message>
    <message>
        <source>%1 = %2·%3.</source>
        <translation>%1 = %2·%3.</translation>
    </message>
    <message>
        <source>%1 has order %2, so %3·%1 = −(%4·%1): fewer steps.</source>
        <translation>%1 est d’ordre %2, donc %3·%1 = −(%4·%1)&#xa0;: moins d’étapes.</translation>
    </message>
    <message>
        <source>%1 additions of %2 (%3 + %3 + …), or double and add along the bits of %4 = %5b.</source>
        <translation>%1 additions de %2 (%3 + %3 + …), ou doubler-et-ajouter selon les bits de %4 = %5b.</translation>
    </message>
    <message>
        <source>%1 = %2 + %3.</source>
        <translation>%1 = %2 + %3.</translation>
    </message>
    <message>
        <source>Write the plain integer: this box does not reduce it modulo p.</source>
        <translation>Écrivez l’entier tel quel&#xa0;: cette case ne le réduit pas modulo p.</translation>
    </message>
    <message>
        <source>(x₂ − x₁)⁻¹ mod p = (%1 − %2)⁻¹ mod %3: the t with (%1 − %2)·t ≡ 1 (mod %3).</source>
        <translation>(x₂ − x₁)⁻¹ mod p = (%1 − %2)⁻¹ mod %3&#xa0;: le t tel que (%1 − %2)·t ≡ 1 (mod %3).</translation>
    </message>
    <message>
        <source>(2y₁)⁻¹ mod p = (2·%1)⁻¹ mod %2: the t with 2·%1·t ≡ 1 (mod %2).</source>
        <translation>(2y₁)⁻¹ mod p = (2·%1)⁻¹ mod %2&#xa0;: le t tel que 2·%1·t ≡ 1 (mod %2).</translation>
    </message>
    <message>
        <source>Multiply y₂ − y₁ = %1 by (x₂ − x₁)⁻¹ = %2, then reduce modulo %3.</source>
        <translation>Multipliez y₂ − y₁ = %1 par (x₂ − x₁)⁻¹ = %2, puis réduisez modulo %3.</translation>
    </message>
    <message>
        <source>Multiply 3x₁² + a = %1 by (2y₁)⁻¹ = %2, then reduce modulo %3.</source>
        <translation>Multipliez 3x₁² + a = %1 par (2y₁)⁻¹ = %2, puis réduisez modulo %3.</translation>
    </message>
    <message>
        <source>Work out the bracket, multiply it by λ, subtract y₁. %1</source>
        <translation>Calculez la parenthèse, multipliez-la par λ, soustrayez y₁. %1</translation>
    </message>
    <message>
        <source>%1 = (X, Y), with X and Y from λ.</source>
        <translation>%1 = (X, Y), avec X et Y tirés de λ.</translation>
    </message>
    <message>
        <source>−O = O.</source>
        <translation>−O = O.</translation>
    </message>
    <message>
        <source>Negating a point keeps x and takes y to p − y.</source>
        <translation>Pour l’opposé d’un point, x reste et y devient p − y.</translation>
    </message>
    <message>
        <source>x = m·k + j = %1·%2 + j: try j = 0, 1, 2, … until x³ + ax + b mod %3 is a perfect square.</source>
        <translation>x = m·k + j = %1·%2 + j&#xa0;: essayez j = 0, 1, 2, … jusqu’à ce que x³ + ax + b mod %3 soit un carré parfait.</translation>
    </message>
    <message>
        <source>For each j, work out x³ + %1x + %2 mod %3 and see whether it is 0, 1, 4, 9, 16, 25, …</source>
        <translation>Pour chaque j, calculez x³ + %1x + %2 mod %3 et regardez si c’est 0, 1, 4, 9, 16, 25, …</translation>
    </message>
    <message>
        <source>Reduce x³ + ax + b modulo %1 first: the remainder is a perfect square, and y is its integer square root.</source>
        <translation>Réduisez d’abord x³ + ax + b modulo %1&#xa0;: le reste est un carré parfait, et y en est la racine carrée entière.</translation>
    </message>
    <message>
        <source>k⁻¹ mod n = %1⁻¹ mod %2: the t with %1·t ≡ 1 (mod %2).</source>
        <translation>k⁻¹ mod n = %1⁻¹ mod %2&#xa0;: le t tel que %1·t ≡ 1 (mod %2).</translation>
    </message>
    <message>
        <source>First k⁻¹ mod %1, the t with %2·t ≡ 1; then h + r·d mod %1; then their product mod %1.</source>
        <translation>D’abord k⁻¹ mod %1, le t tel que %2·t ≡ 1&#xa0;; puis h + r·d mod %1&#xa0;; puis leur produit mod %1.</translation>
    </message>
    <message>
        <source>w = s⁻¹ mod n = %1⁻¹ mod %2: the t with %1·t ≡ 1 (mod %2).</source>
        <translation>w = s⁻¹ mod n = %1⁻¹ mod %2&#xa0;: le t tel que %1·t ≡ 1 (mod %2).</translation>
    </message>
    <message>
        <source>Work out u1·G and u2·Q as multiples, then add the two points.</source>
        <translation>Calculez u1·G et u2·Q comme multiples, puis additionnez les deux points.</translation>
    </message>
    <message>
        <source>Valid only when X is a point with x(X) mod n = r; here X is O.</source>
        <translation>Valide seulement si X est un point avec x(X) mod n = r&#xa0;; ici X vaut O.</translation>
    </message>
    <message>
        <source>Valid when x(X) mod n = r: here x(X) = %1, r = %2 and n = %3.</source>
        <translation>Valide si x(X) mod n = r&#xa0;: ici x(X) = %1, r = %2 et n = %3.</translation>
    </message>
    <message>
        <source>the sign of x is wrong: this is −%1.</source>
        <translation>le signe de x est faux&#xa0;: c’est −%1.</translation>
    </message>
    <message>
        <source>this is worked out modulo p = %1; EdDSA takes %2 modulo ℓ = %3.</source>
        <translation>c’est calculé modulo p = %1&#xa0;; EdDSA calcule %2 modulo ℓ = %3.</translation>
    </message>
    <message>
        <source>type both coordinates.</source>
        <translation>saisissez les deux coordonnées.</translation>
    </message>
    <message>
        <source>On ax² + y² = 1 + dx²y²: x₃ = (x₁y₂ + y₁x₂)/(1 + t), y₃ = (y₁y₂ − a·x₁x₂)/(1 − t), t = d·x₁x₂y₁y₂ mod %1, for (x₁, y₁) = %2 and (x₂, y₂) = %3.</source>
        <translation>Sur ax² + y² = 1 + dx²y²&#xa0;: x₃ = (x₁y₂ + y₁x₂)/(1 + t), y₃ = (y₁y₂ − a·x₁x₂)/(1 − t), t = d·x₁x₂y₁y₂ mod %1, pour (x₁, y₁) = %2 et (x₂, y₂) = %3.</translation>
    </message>
    <message>
        <source>Multiply h by s, then reduce modulo ℓ = %1: ℓ, not p.</source>
        <translation>Multipliez h par s, puis réduisez modulo ℓ = %1&#xa0;: ℓ, pas p.</translation>
    </message>
    <message>
        <source>Add r and h·s, then reduce modulo ℓ = %1.</source>
        <translation>Additionnez r et h·s, puis réduisez modulo ℓ = %1.</translation>
    </message>
    <message>
        <source>Reduce modulo %1 after each product: the numbers stay small.</source>
        <translation>Réduisez modulo %1 après chaque produit&#xa0;: les nombres restent petits.</translation>
    </message>
    <message>
        <source>%1 mod p = %2⁻¹ mod %3: the number u with %2·u ≡ 1 (mod %3).</source>
        <translation>%1 mod p = %2⁻¹ mod %3&#xa0;: le nombre u tel que %2·u ≡ 1 (mod %3).</translation>
    </message>
    <message>
        <source>Try u = 1, 2, 3, … until %1·u mod %2 = 1, or use the extended Euclidean algorithm.</source>
        <translation>Essayez u = 1, 2, 3, … jusqu’à ce que %1·u mod %2 = 1, ou utilisez l’algorithme d’Euclide étendu.</translation>
    </message>
    <message>
        <source>Work out the bracket first, then multiply it by E, reducing modulo %1.</source>
        <translation>Calculez d’abord la parenthèse, puis multipliez-la par E, en réduisant modulo %1.</translation>
    </message>
    <message>
        <source>First Z⁻¹, the number u with %1·u ≡ 1 (mod %2); then X·u mod %2.</source>
        <translation>D’abord Z⁻¹, le nombre u tel que %1·u ≡ 1 (mod %2)&#xa0;; puis X·u mod %2.</translation>
    </message>
    <message>
        <source>X of 2P</source>
        <translation>X de 2P</translation>
    </message>
    <message>
        <source>Z of 2P</source>
        <translation>Z de 2P</translation>
    </message>
    <message>
        <source>X of P + Q</source>
        <translation>X de P + Q</translation>
    </message>
    <message>
        <source>Z of P + Q</source>
        <translation>Z de P + Q</translation>
    </message>
    <message>
        <source>R₁ after bit %1</source>
        <translation>R₁ après le bit %1</translation>
    </message>
    <message>
        <source>R₀ after bit %1</source>
        <translation>R₀ après le bit %1</translation>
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
        <translation>Le bit %1 de %2 = %3b vaut %4&#xa0;: %5.</translation>
    </message>
    <message>
        <source>this follows the other bit: a 0 doubles R₀, a 1 doubles R₁.</source>
        <translation>cela suit l’autre bit&#xa0;: un 0 double R₀, un 1 double R₁.</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>&amp;View</source>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Fill the screen for a projector: the canvases as large as it allows, their lines and letters bolder, the buttons larger (F11 or Ctrl+Shift+P; again to leave)</source>
        <translation>Remplir l’écran pour un vidéoprojecteur&#xa0;: les dessins aussi grands que possible, leurs traits et leurs lettres plus appuyés, les boutons plus grands (F11 ou Ctrl+Maj+P&#xa0;; à nouveau pour en sortir)</translation>
    </message>
    <message>
        <source>Write beside the points what the colours say: P, Q, P+Q, 2P, each step of kP and Double and Add, each subgroup&apos;s points, and O where a sum reaches it</source>
        <translation>Écrire à côté des points ce que disent les couleurs&#xa0;: P, Q, P+Q, 2P, chaque étape de kP et de Doubler-ajouter, les points de chaque sous-groupe, et O là où une somme l’atteint</translation>
    </message>
</context>
<context>
    <name>WeaknessLab</name>
    <message>
        <source>The attacks, each on a page of its own</source>
        <translation>Les attaques, chacune sur sa propre page</translation>
    </message>
    <message>
        <source>Weaknesses</source>
        <translation>Faiblesses</translation>
    </message>
    <message>
        <source>Attacks</source>
        <translation>Attaques</translation>
    </message>
</context>
<context>
    <name>WeaknessPage</name>
    <message>
        <source>Run</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Run the attack</source>
        <translation>Lancer l’attaque</translation>
    </message>
    <message>
        <source>Stop the attack</source>
        <translation>Arrêter l’attaque</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%L1 s</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>y² = x³ + %1x + %2 over F_p, p = %3</source>
        <translation>y² = x³ + %1x + %2 sur F_p, p = %3</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Avancement de %1</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>it could not be written</source>
        <translation>il n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>XdhTab</name>
    <message>
        <source>Curve:</source>
        <translation>Courbe&#xa0;:</translation>
    </message>
    <message>
        <source>The Montgomery curve and its Diffie-Hellman function</source>
        <translation>La courbe de Montgomery et sa fonction de Diffie-Hellman</translation>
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
        <translation>Clé privée a&#xa0;:</translation>
    </message>
    <message>
        <source>Bytes in hex, little-endian, as RFC 7748 and raw keys write them; Return computes the public key</source>
        <translation>Octets en hexadécimal, petit-boutiste, comme les écrivent la RFC 7748 et les clés brutes&#xa0;; Entrée calcule la clé publique</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>A random private key from the system&apos;s generator</source>
        <translation>Une clé privée aléatoire tirée du générateur du système</translation>
    </message>
    <message>
        <source>Bytes in hex, little-endian, as RFC 7748 and raw keys write them</source>
        <translation>Octets en hexadécimal, petit-boutiste, comme les écrivent la RFC 7748 et les clés brutes</translation>
    </message>
    <message>
        <source>Bob</source>
        <translation>Bob</translation>
    </message>
    <message>
        <source>Private key b:</source>
        <translation>Clé privée b&#xa0;:</translation>
    </message>
    <message>
        <source>Shared secret, Alice&apos;s side step by step</source>
        <translation>Secret partagé, le côté d’Alice pas à pas</translation>
    </message>
    <message>
        <source>Compute Shared Secret</source>
        <translation>Calculer le secret partagé</translation>
    </message>
    <message>
        <source>Alice computes X(a, B), Bob X(b, A)</source>
        <translation>Alice calcule X(a, B), Bob X(b, A)</translation>
    </message>
    <message>
        <source>k = a clamped:</source>
        <translation>k = a ajusté&#xa0;:</translation>
    </message>
    <message>
        <source>a with its low bits cleared (a multiple of the cofactor) and its top bit set</source>
        <translation>a avec ses bits de poids faible mis à zéro (un multiple du cofacteur) et son bit de poids fort mis à un</translation>
    </message>
    <message>
        <source>u = B decoded:</source>
        <translation>u = B décodé&#xa0;:</translation>
    </message>
    <message>
        <source>Bob&apos;s public key as a number modulo p</source>
        <translation>La clé publique de Bob comme nombre modulo p</translation>
    </message>
    <message>
        <source>Ladder: x₂ =</source>
        <translation>Échelle&#xa0;: x₂ =</translation>
    </message>
    <message>
        <source>The ladder&apos;s result (x₂ : z₂), u(k·B) = x₂/z₂</source>
        <translation>Le résultat de l’échelle (x₂ : z₂), u(k·B) = x₂/z₂</translation>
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
        <translation>La coordonnée u de k·B</translation>
    </message>
    <message>
        <source>Alice&apos;s secret X(a, B):</source>
        <translation>Secret d’Alice X(a, B)&#xa0;:</translation>
    </message>
    <message>
        <source>Bob&apos;s secret X(b, A):</source>
        <translation>Secret de Bob X(b, A)&#xa0;:</translation>
    </message>
    <message>
        <source>v² = u³ + 486662·u² + u over F_p, p = 2²⁵⁵ − 19; base point u = 9</source>
        <translation>v² = u³ + 486662·u² + u sur F_p, p = 2²⁵⁵ − 19&#xa0;; point de base u = 9</translation>
    </message>
    <message>
        <source>v² = u³ + 156326·u² + u over F_p, p = 2⁴⁴⁸ − 2²²⁴ − 1; base point u = 5</source>
        <translation>v² = u³ + 156326·u² + u sur F_p, p = 2⁴⁴⁸ − 2²²⁴ − 1&#xa0;; point de base u = 5</translation>
    </message>
    <message>
        <source>Public key A = %1(a, %2):</source>
        <translation>Clé publique A = %1(a, %2)&#xa0;:</translation>
    </message>
    <message>
        <source>Public key B = %1(b, %2):</source>
        <translation>Clé publique B = %1(b, %2)&#xa0;:</translation>
    </message>
    <message>
        <source>The ladder takes %1 steps, one doubling and one addition each whatever the bit of k, so its time tells nothing about the key.</source>
        <translation>L’échelle fait %1 pas, chacun un doublement et une addition quel que soit le bit de k&#xa0;: sa durée ne révèle donc rien de la clé.</translation>
    </message>
    <message>
        <source>Generate both key pairs, or type both private keys and press Return.</source>
        <translation>Générez les deux paires de clés, ou saisissez les deux clés privées et appuyez chaque fois sur Entrée.</translation>
    </message>
    <message>
        <source>Both sides hold the same secret.</source>
        <translation>Les deux côtés détiennent le même secret.</translation>
    </message>
    <message>
        <source>The two secrets differ.</source>
        <translation>Les deux secrets diffèrent.</translation>
    </message>
</context>
<context>
    <name>encryptionWindow</name>
    <message>
        <source>Encryption</source>
        <translation>Chiffrement</translation>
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
        <translation>Choisir un autre</translation>
    </message>
    <message>
        <source>SubGroup Order:</source>
        <translation>Ordre de P&#xa0;:</translation>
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
        <translation>Publique</translation>
    </message>
    <message>
        <source>Private Key</source>
        <translation>Clé privée</translation>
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
        <translation>S’exercer</translation>
    </message>
    <message>
        <source>Check Ans</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>kQ=</source>
        <translation>kQ=</translation>
    </message>
    <message>
        <source>Decryption</source>
        <translation>Déchiffrement</translation>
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
        <translation>Du clair au point</translation>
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
        <translation>Nouvel exemple</translation>
    </message>
    <message>
        <source>Select j in [0,k-1]
so that x, y are both integer.</source>
        <translation>Choisissez j dans [0,k-1]
pour que x et y soient entiers.</translation>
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
        <translation>Ordre de P&#xa0;:</translation>
    </message>
    <message>
        <source>Alice&apos;s Key</source>
        <translation>Clé d’Alice</translation>
    </message>
    <message>
        <source>Alice Sends</source>
        <translation>Pour Bob</translation>
    </message>
    <message>
        <source>Bob&apos;s Key</source>
        <translation>Clé de Bob</translation>
    </message>
    <message>
        <source>Bob Sends</source>
        <translation>Pour Alice</translation>
    </message>
    <message>
        <source>Alice Gets</source>
        <translation>Chez Alice</translation>
    </message>
    <message>
        <source>Bob Gets</source>
        <translation>Chez Bob</translation>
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
        <translation>Ordre de G&#xa0;: n=</translation>
    </message>
    <message>
        <source>Message Hash</source>
        <translation>Empreinte</translation>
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
        <translation>Modifier h</translation>
    </message>
    <message>
        <source>ElGamal: encrypt a message point M for the owner of the public key Q</source>
        <translation>ElGamal&#xa0;: chiffrer un point message M pour le détenteur de la clé publique Q</translation>
    </message>
    <message>
        <source>Pick another base point P on the Finite Field grid: only points of a subgroup of prime order qualify</source>
        <translation>Choisir un autre point de base P sur la grille du mode Corps fini&#xa0;: seuls les points d’un sous-groupe d’ordre premier conviennent</translation>
    </message>
    <message>
        <source>Pick another message point M on the Finite Field grid: any point of the curve</source>
        <translation>Choisir un autre point message M sur la grille du mode Corps fini&#xa0;: n’importe quel point de la courbe</translation>
    </message>
    <message>
        <source>The private key d, from 1 to the subgroup order − 1; press Return to use it</source>
        <translation>La clé privée d, de 1 à l’ordre du sous-groupe − 1&#xa0;; appuyez sur Entrée pour l’utiliser</translation>
    </message>
    <message>
        <source>The random number k of this encryption, from 1 to the subgroup order − 1; press Return to use it</source>
        <translation>Le nombre aléatoire k de ce chiffrement, de 1 à l’ordre du sous-groupe − 1&#xa0;; appuyez sur Entrée pour l’utiliser</translation>
    </message>
    <message>
        <source>Practise on a new example: work out Q, C1, kQ and C2 yourself (To Demo shows the answers)</source>
        <translation>S’exercer sur un nouvel exemple&#xa0;: calculer soi-même Q, C1, kQ et C2 («&#xa0;Démonstration&#xa0;» affiche les réponses)</translation>
    </message>
    <message>
        <source>Mark each answer with a tick or a cross; once all are right, Try Another gives a new example</source>
        <translation>Marquer chaque réponse d’une coche ou d’une croix&#xa0;; une fois toutes justes, «&#xa0;Autre exemple&#xa0;» en donne un nouveau</translation>
    </message>
    <message>
        <source>ElGamal: get M back from C1 and C2 with the private key d</source>
        <translation>ElGamal&#xa0;: retrouver M à partir de C1 et C2 avec la clé privée d</translation>
    </message>
    <message>
        <source>Practise on a new example: work out dC1, −dC1 and M yourself (To Demo shows the answers)</source>
        <translation>S’exercer sur un nouvel exemple&#xa0;: calculer soi-même dC1, −dC1 et M («&#xa0;Démonstration&#xa0;» affiche les réponses)</translation>
    </message>
    <message>
        <source>The plaintext m: the number that is to become a point</source>
        <translation>Le texte clair m&#xa0;: le nombre qui doit devenir un point</translation>
    </message>
    <message>
        <source>The modulus p of this example, drawn at random; it need not be a prime</source>
        <translation>Le module p de cet exemple, tiré au hasard&#xa0;; il n’est pas forcément premier</translation>
    </message>
    <message>
        <source>k: how many x are tried, x = m·k + j for j from 0 to k − 1</source>
        <translation>k&#xa0;: le nombre de x essayés, x = m·k + j pour j de 0 à k − 1</translation>
    </message>
    <message>
        <source>Draw a new m, k and p; a practice stays a practice, with empty boxes</source>
        <translation>Tirer de nouveaux m, k et p&#xa0;; un exercice reste un exercice, avec des cases vides</translation>
    </message>
    <message>
        <source>The coefficient a of the curve of the Finite Field mode</source>
        <translation>Le coefficient a de la courbe du mode Corps fini</translation>
    </message>
    <message>
        <source>The coefficient b of the curve of the Finite Field mode</source>
        <translation>Le coefficient b de la courbe du mode Corps fini</translation>
    </message>
    <message>
        <source>Practise on a new example: work out j, x and y yourself (To Demo shows the answers)</source>
        <translation>S’exercer sur un nouvel exemple&#xa0;: calculer soi-même j, x et y («&#xa0;Démonstration&#xa0;» affiche les réponses)</translation>
    </message>
    <message>
        <source>x = m·k + j</source>
        <translation>x = m·k + j</translation>
    </message>
    <message>
        <source>y = the whole square root of x³ + ax + b mod p</source>
        <translation>y = la racine carrée entière de x³ + ax + b mod p</translation>
    </message>
    <message>
        <source>ECDH: Alice and Bob agree on a shared point S, sending each other only public points</source>
        <translation>ECDH&#xa0;: Alice et Bob conviennent d’un point partagé S en ne s’envoyant que des points publics</translation>
    </message>
    <message>
        <source>Practise on a new example: work out A, B and the shared point S from both sides yourself (To Demo shows the answers)</source>
        <translation>S’exercer sur un nouvel exemple&#xa0;: calculer soi-même A, B et le point partagé S des deux côtés («&#xa0;Démonstration&#xa0;» affiche les réponses)</translation>
    </message>
    <message>
        <source>Alice&apos;s private key a, from 1 to the subgroup order − 1; press Return to use it</source>
        <translation>La clé privée a d’Alice, de 1 à l’ordre du sous-groupe − 1&#xa0;; appuyez sur Entrée pour l’utiliser</translation>
    </message>
    <message>
        <source>Bob&apos;s private key b, from 1 to the subgroup order − 1; press Return to use it</source>
        <translation>La clé privée b de Bob, de 1 à l’ordre du sous-groupe − 1&#xa0;; appuyez sur Entrée pour l’utiliser</translation>
    </message>
    <message>
        <source>ECDSA: sign a message hash h with the private key d and verify the signature with Q</source>
        <translation>ECDSA&#xa0;: signer l’empreinte h d’un message avec la clé privée d et vérifier la signature avec Q</translation>
    </message>
    <message>
        <source>Pick another base point G on the Finite Field grid: only points of a subgroup of prime order qualify</source>
        <translation>Choisir un autre point de base G sur la grille du mode Corps fini&#xa0;: seuls les points d’un sous-groupe d’ordre premier conviennent</translation>
    </message>
    <message>
        <source>Practise on a new example: work out R, r, s, w, u1, u2 and X yourself (To Demo shows the answers)</source>
        <translation>S’exercer sur un nouvel exemple&#xa0;: calculer soi-même R, r, s, w, u1, u2 et X («&#xa0;Démonstration&#xa0;» affiche les réponses)</translation>
    </message>
    <message>
        <source>The signer&apos;s private key d, from 1 to n − 1; press Return to use it</source>
        <translation>La clé privée d du signataire, de 1 à n − 1&#xa0;; appuyez sur Entrée pour l’utiliser</translation>
    </message>
    <message>
        <source>The hash h of the message, from 0 to n − 1; press Return to sign it</source>
        <translation>L’empreinte h du message, de 0 à n − 1&#xa0;; appuyez sur Entrée pour la signer</translation>
    </message>
    <message>
        <source>The nonce k, a new random number for every signature, from 1 to n − 1; press Return to use it</source>
        <translation>Le nonce k, un nouveau nombre aléatoire pour chaque signature, de 1 à n − 1&#xa0;; appuyez sur Entrée pour l’utiliser</translation>
    </message>
    <message>
        <source>r = x(R) mod n: the first half of the signature</source>
        <translation>r = x(R) mod n&#xa0;: la première moitié de la signature</translation>
    </message>
    <message>
        <source>k⁻¹ mod n: the number that multiplied by k gives 1</source>
        <translation>k⁻¹ mod n&#xa0;: le nombre qui, multiplié par k, donne 1</translation>
    </message>
    <message>
        <source>h + r·d mod n</source>
        <translation>h + r·d mod n</translation>
    </message>
    <message>
        <source>s = k⁻¹(h + r·d) mod n: the second half of the signature</source>
        <translation>s = k⁻¹(h + r·d) mod n&#xa0;: la seconde moitié de la signature</translation>
    </message>
    <message>
        <source>w = s⁻¹ mod n: the number that multiplied by s gives 1</source>
        <translation>w = s⁻¹ mod n&#xa0;: le nombre qui, multiplié par s, donne 1</translation>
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
        <translation>Modifier l’empreinte h après la signature et voir si la signature est encore valide</translation>
    </message>
    <message>
        <source>Turn a plaintext number m into a point, so that it can be encrypted: a simplified embedding with integers, in which p is drawn at random and not tested for being prime, and x³ + ax + b mod p must be the square of a whole number</source>
        <translation>Transformer un nombre en clair m en un point, pour pouvoir le chiffrer&#xa0;: un plongement simplifié avec des entiers, où p est tiré au hasard sans vérifier qu’il est premier, et où x³ + ax + b mod p doit être le carré d’un entier</translation>
    </message>
    <message>
        <source>The first j from 0 on for which x³ + ax + b mod p is the square of a whole number</source>
        <translation>Le premier j à partir de 0 pour lequel x³ + ax + b mod p est le carré d’un entier</translation>
    </message>
    <message>
        <source>EdDSA</source>
        <translation>EdDSA</translation>
    </message>
    <message>
        <source>EdDSA: sign a message M with the secret scalar s on an Edwards curve and verify SB = R + hA</source>
        <translation>EdDSA&#xa0;: signer un message M avec le scalaire secret s sur une courbe d’Edwards et vérifier SB = R + hA</translation>
    </message>
    <message>
        <source>B( 0, 0)</source>
        <translation>B( 0, 0)</translation>
    </message>
    <message>
        <source>Pick another base point B on the Finite Field grid of an Edwards curve: only points of a subgroup of prime order qualify</source>
        <translation>Choisir un autre point de base B sur la grille d’une courbe d’Edwards&#xa0;: seuls les points d’un sous-groupe d’ordre premier conviennent</translation>
    </message>
    <message>
        <source>Practise on a new example: work out A, R, h·s, S and the verification yourself (To Demo shows the answers)</source>
        <translation>S’exercer sur un nouvel exemple&#xa0;: calculer soi-même A, R, h·s, S et la vérification («&#xa0;Démonstration&#xa0;» affiche les réponses)</translation>
    </message>
    <message>
        <source>Subgroup Order ℓ=</source>
        <translation>Ordre de B&#xa0;: ℓ=</translation>
    </message>
    <message>
        <source>Secret Key</source>
        <translation>Clé secrète</translation>
    </message>
    <message>
        <source>s=</source>
        <translation>s=</translation>
    </message>
    <message>
        <source>The signer&apos;s secret scalar s, from 1 to ℓ − 1; press Return to use it</source>
        <translation>Le scalaire secret s, de 1 à ℓ − 1&#xa0;; Entrée le prend</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>M=</source>
        <translation>M=</translation>
    </message>
    <message>
        <source>The message M, any text; press Return to sign it</source>
        <translation>Le message M, un texte quelconque&#xa0;; Entrée le signe</translation>
    </message>
    <message>
        <source>r=</source>
        <translation>r=</translation>
    </message>
    <message>
        <source>The nonce r, from 1 to ℓ − 1; Ed25519 derives it from the key and the message. Press Return to use it</source>
        <translation>Le nonce r, de 1 à ℓ − 1&#xa0;; Ed25519 le tire de la clé et du message. Entrée le prend</translation>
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
        <translation>Le défi h&#xa0;: SHA-512 de R, A et M, lu comme un nombre comme dans la RFC 8032, modulo ℓ</translation>
    </message>
    <message>
        <source>h·s mod ℓ=</source>
        <translation>h·s mod ℓ=</translation>
    </message>
    <message>
        <source>h·s mod ℓ: the challenge times the secret scalar</source>
        <translation>h·s mod ℓ&#xa0;: le défi fois le scalaire secret</translation>
    </message>
    <message>
        <source>S=r+h·s mod ℓ=</source>
        <translation>S=r+h·s mod ℓ=</translation>
    </message>
    <message>
        <source>S = (r + h·s) mod ℓ: the signature is (R, S)</source>
        <translation>S = (r + h·s) mod ℓ&#xa0;: la signature est (R, S)</translation>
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
        <translation>Modifier le message après la signature&#xa0;: le h du vérificateur change, et SB ne vaut plus R + hA</translation>
    </message>
    <message>
        <source>Change M</source>
        <translation>Modifier M</translation>
    </message>
    <message>
        <source>The formula for the first answer that is empty or wrong, with your numbers; press again for the next step</source>
        <translation>La formule de la première réponse vide ou fausse, avec vos nombres&#xa0;; appuyez de nouveau pour l’étape suivante</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
</context>
<context>
    <name>ladderWindow</name>
    <message>
        <source>Montgomery Ladder</source>
        <translation>Échelle de Montgomery</translation>
    </message>
    <message>
        <source>P( 0, 0)</source>
        <translation>P( 0, 0)</translation>
    </message>
    <message>
        <source>Pick another point P on the Finite Field grid</source>
        <translation>Choisir un autre point P sur la grille du mode Corps fini</translation>
    </message>
    <message>
        <source>Select Another</source>
        <translation>Choisir un autre</translation>
    </message>
    <message>
        <source>Practise on a new example: work out the pair (R₀, R₁) after every bit yourself (To Demo shows the answers)</source>
        <translation>S’exercer sur un nouvel exemple&#xa0;: calculer soi-même la paire (R₀, R₁) après chaque bit («&#xa0;Démonstration&#xa0;» affiche les réponses)</translation>
    </message>
    <message>
        <source>To Practice</source>
        <translation>S’exercer</translation>
    </message>
    <message>
        <source>Order of P=</source>
        <translation>Ordre de P&#xa0;:</translation>
    </message>
    <message>
        <source>Scalar</source>
        <translation>Scalaire</translation>
    </message>
    <message>
        <source>k=</source>
        <translation>k=</translation>
    </message>
    <message>
        <source>The scalar k, from 1 to 31; press Return to use it</source>
        <translation>Le scalaire k, de 1 à 31&#xa0;; Entrée le prend</translation>
    </message>
    <message>
        <source>bit</source>
        <translation>bit</translation>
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
        <translation>Montrer la paire (R₀, R₁) suivante sur la grille, bit par bit</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Mark each answer with a tick or a cross; once all are right, Try Another gives a new example</source>
        <translation>Marquer chaque réponse d’une coche ou d’une croix&#xa0;; une fois toutes justes, «&#xa0;Autre exemple&#xa0;» en donne un nouveau</translation>
    </message>
    <message>
        <source>Check Ans</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>The formula for the first answer that is empty or wrong, with your numbers; press again for the next step</source>
        <translation>La formule de la première réponse vide ou fausse, avec vos nombres&#xa0;; appuyez de nouveau pour l’étape suivante</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
</context>
</TS>
