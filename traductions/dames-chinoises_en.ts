<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>TForm1</name>
    <message>
        <source>Profondeur :</source>
        <translation>Depth:</translation>
    </message>
    <message>
        <source>Réfléchir pendant mon tour</source>
        <translation>Think during my turn</translation>
    </message>
    <message>
        <source>Jeu humain contre humain</source>
        <translation>Human against human</translation>
    </message>
    <message>
        <source>Commencer</source>
        <translation>Move first</translation>
    </message>
    <message>
        <source>Coordonnées</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Jeu humain contre ordinateur</source>
        <translation>Human against computer</translation>
    </message>
    <message>
        <source>Ouvrir…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Langue :</source>
        <translation>Language:</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Coup terminé</source>
        <translation>Move done</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Reprendre</source>
        <translation>Take back</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Conseil</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Coups joués</source>
        <translation>Moves played</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Enregistrer…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Ouvrir…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Nouvelle partie</source>
        <translation>New game</translation>
    </message>
</context>
<context>
    <name>dames::TForm1</name>
    <message>
        <source>sur le cœur de cet ordinateur</source>
        <translation>on this computer&apos;s core</translation>
    </message>
    <message>
        <source>sur les %1 cœurs de cet ordinateur</source>
        <translation>on this computer&apos;s %1 cores</translation>
    </message>
    <message>
        <source>À la profondeur %1, il répond d&apos;ordinaire en %2</source>
        <translation>At depth %1, it usually replies in %2</translation>
    </message>
    <message>
        <source>, en %1 au plus</source>
        <translation>, in %1 at most</translation>
    </message>
    <message>
        <source>Jusqu&apos;où l&apos;ordinateur calcule : plus loin, il joue mieux et plus lentement.
%1, %2.</source>
        <translation>How far ahead the computer calculates: further, it plays better and more slowly.
%1, %2.</translation>
    </message>
    <message>
        <source>
S&apos;il réfléchit pendant votre tour et que vous réfléchissez 15 s, vous attendez d&apos;ordinaire %1%2 (mesuré sur deux cœurs).</source>
        <translation>
If it thinks during your turn and you think for 15 s, you usually wait %1%2 (measured on two cores).</translation>
    </message>
    <message>
        <source>, %1 au plus</source>
        <translation>, %1 at most</translation>
    </message>
    <message>
        <source>À %1 %, l&apos;ordinateur joue toujours son meilleur coup.</source>
        <translation>At %1%, the computer always plays its best move.</translation>
    </message>
    <message>
        <source>À %1 %, l&apos;ordinateur joue toujours son deuxième meilleur coup, s&apos;il en a deux.</source>
        <translation>At %1%, the computer always plays its second best move, if it has two.</translation>
    </message>
    <message>
        <source>À %1 %, l&apos;ordinateur joue son meilleur coup %2 fois sur 100, sinon le deuxième meilleur.</source>
        <translation>At %1%, the computer plays its best move %2 times in 100, otherwise the second best.</translation>
    </message>
    <message>
        <source>Deux joueurs, chacun à son tour, devant cet écran</source>
        <translation>Two players, each in turn, at this screen</translation>
    </message>
    <message>
        <source>Vous jouez les bleus, l&apos;ordinateur les rouges</source>
        <translation>You play blue, the computer plays red</translation>
    </message>
    <message>
        <source>Qui joue le premier coup, contre l&apos;ordinateur comme entre deux joueurs :
cochée, les bleus ; décochée, les rouges.
Contre l&apos;ordinateur, vous jouez les bleus.</source>
        <translation>Who plays the first move, against the computer as between two players:
ticked, blue; unticked, red.
Against the computer, you play blue.</translation>
    </message>
    <message>
        <source>Contre l&apos;ordinateur, il calcule pendant que vous réfléchissez ses réponses à vos coups
les plus probables : souvent sa réponse est prête dès que vous jouez, et c&apos;est toujours
celle qu&apos;il aurait jouée sans cela. En échange, les cœurs de cet ordinateur restent
occupés pendant votre tour.</source>
        <translation>Against the computer, it works out its replies to your likeliest moves while you think:
often its reply is ready as soon as you move, and it is always the one
it would have played without this. In exchange, this computer&apos;s cores stay
busy during your turn.</translation>
    </message>
    <message>
        <source>Écrire les numéros des rangées et des colonnes le long du bord du plateau,
comme les listes écrivent les trous : (13,5) est la rangée 13, colonne 5.</source>
        <translation>Write the numbers of the rows and columns along the edge of the board,
as the lists write the holes: (13,5) is row 13, column 5.</translation>
    </message>
    <message>
        <source>La langue du jeu</source>
        <translation>The game&apos;s language</translation>
    </message>
    <message>
        <source>Difficulté</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Difficulté : %1 %</source>
        <translation>Difficulty: %1%</translation>
    </message>
    <message>
        <source>Difficulté :  100 %</source>
        <translation>Difficulty: 100%</translation>
    </message>
</context>
<context>
    <name>dames::TForm2</name>
    <message>
        <source>Abandonner la partie en cours ?</source>
        <translation>Give up the game under way?</translation>
    </message>
    <message>
        <source>Les bleus ont gagnés !</source>
        <translation>Blue has won!</translation>
    </message>
    <message>
        <source>Les rouges ont gagnés !</source>
        <translation>Red has won!</translation>
    </message>
</context>
<context>
    <name>dames::affichageReflexion</name>
    <message>
        <source>Joue maintenant</source>
        <translation>Play now</translation>
    </message>
    <message>
        <source>%1 coup sur %2</source>
        <translation>%1 move of %2</translation>
    </message>
    <message>
        <source>%1 coups sur %2</source>
        <translation>%1 moves of %2</translation>
    </message>
    <message>
        <source>L&apos;ordinateur réfléchit depuis %1 s</source>
        <translation>The computer has been thinking for %1 s</translation>
    </message>
    <message>
        <source>L&apos;ordinateur réfléchit depuis %1 min %2 s</source>
        <translation>The computer has been thinking for %1 min %2 s</translation>
    </message>
</context>
<context>
    <name>dames::aideJeu</name>
    <message>
        <source>&lt;h2&gt;Dames chinoises&lt;/h2&gt;&lt;p&gt;Deux camps, les rouges et les bleus, ont chacun dix billes dans une pointe de l&apos;étoile. Le premier qui amène ses dix billes dans la pointe opposée a gagné.&lt;/p&gt;&lt;h3&gt;Les coups&lt;/h3&gt;&lt;p&gt;Une bille va d&apos;un pas dans un trou vide voisin, ou saute par-dessus une bille, de n&apos;importe quelle couleur, jusqu&apos;au trou vide juste derrière ; elle peut enchaîner les sauts. On ne prend jamais de bille.&lt;/p&gt;&lt;h3&gt;Jouer un coup&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Cliquez une de vos billes : un anneau marque chaque trou où elle peut aller.&lt;/li&gt;&lt;li&gt;Cliquez un anneau : le chemin jusqu&apos;à lui s&apos;inscrit en vert. Une chaîne de sauts peut aussi se cliquer saut par saut.&lt;/li&gt;&lt;li&gt;« Coup terminé » (%1) joue le chemin, « Annuler » (%2) l&apos;efface.&lt;/li&gt;&lt;li&gt;Ou faites glisser la bille jusqu&apos;à un anneau : le coup est joué dès que vous la lâchez.&lt;/li&gt;&lt;li&gt;Au clavier : le plateau a le clavier dès que la fenêtre s&apos;ouvre, et Tab y revient depuis les boutons et les listes. Les flèches y déplacent un curseur de trou en trou, %3 choisit le trou sous le curseur comme un clic, %1 joue le chemin.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Un coup contraire aux règles est refusé par « Coup incorrect ! ».&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Dames chinoises&lt;/h2&gt;&lt;p&gt;Two sides, red and blue, each have ten marbles in one point of the star. The first to bring all ten marbles into the opposite point has won.&lt;/p&gt;&lt;h3&gt;The moves&lt;/h3&gt;&lt;p&gt;A marble steps into a neighbouring empty hole, or jumps over a marble, of either colour, to the empty hole just behind it; it may chain its jumps. No marble is ever taken.&lt;/p&gt;&lt;h3&gt;Playing a move&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;Click one of your marbles: a ring marks each hole it can reach.&lt;/li&gt;&lt;li&gt;Click a ring: the path to it is drawn in green. A chain of jumps can also be clicked jump by jump.&lt;/li&gt;&lt;li&gt;“Move done” (%1) plays the path, “Cancel” (%2) clears it.&lt;/li&gt;&lt;li&gt;Or drag the marble onto a ring: the move is played as soon as you let go.&lt;/li&gt;&lt;li&gt;By keyboard: the board has the keyboard as soon as the window opens, and Tab comes back to it from the buttons and the lists. The arrows move a cursor there from hole to hole, %3 chooses the hole under the cursor as a click does, %1 plays the path.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;A move against the rules is refused with “Illegal move!”.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Les marques&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;En jaune : le dernier coup joué.&lt;/li&gt;&lt;li&gt;Un point jaune au milieu d&apos;une bille ou d&apos;un trou : le coup d&apos;avant, le vôtre avant la réponse de l&apos;ordinateur.&lt;/li&gt;&lt;li&gt;En vert : le chemin que vous entrez.&lt;/li&gt;&lt;li&gt;Un anneau sombre : chaque trou où ce chemin peut finir.&lt;/li&gt;&lt;li&gt;Un cadre carré : le curseur du clavier, quand le plateau a le clavier.&lt;/li&gt;&lt;li&gt;Un plateau encadré de bleu : une position passée, ou le coup d&apos;une ligne choisie dans une liste ; un clic sur le plateau ramène la partie.&lt;/li&gt;&lt;/ul&gt;</source>
        <translation>&lt;h3&gt;The marks&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;In yellow: the last move played.&lt;/li&gt;&lt;li&gt;A yellow dot in the middle of a marble or a hole: the move before, yours before the computer&apos;s reply.&lt;/li&gt;&lt;li&gt;In green: the path you are entering.&lt;/li&gt;&lt;li&gt;A dark ring: each hole where this path can end.&lt;/li&gt;&lt;li&gt;A square frame: the keyboard&apos;s cursor, when the board has the keyboard.&lt;/li&gt;&lt;li&gt;A board framed in blue: a past position, or the move of a line chosen in a list; a click on the board brings the game back.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Contre l&apos;ordinateur&lt;/h3&gt;&lt;p&gt;Vous jouez les bleus, l&apos;ordinateur les rouges. « Commencer », cochée, vous laisse jouer le premier. La profondeur dit jusqu&apos;où il calcule : plus loin, il joue mieux et plus lentement.&lt;/p&gt;&lt;p&gt;La difficulté fixe ses chances de prendre son meilleur coup plutôt que le deuxième : sur 100, 100 fois la racine carrée de la difficulté lue comme une part de 1, arrondi au-dessus. À 62 %, %1 chances sur 100 ; à 25 %, %2 ; à 100 %, il prend toujours le meilleur ; à 0 %, toujours le deuxième, s&apos;il en a deux.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Against the computer&lt;/h3&gt;&lt;p&gt;You play blue, the computer plays red. “Move first”, ticked, lets you play first. The depth says how far ahead it calculates: further, it plays better and more slowly.&lt;/p&gt;&lt;p&gt;The difficulty sets its chances of taking its best move rather than the second: out of 100, 100 times the square root of the difficulty read as a fraction of 1, rounded up. At 62%, %1 chances in 100; at 25%, %2; at 100%, it always takes the best; at 0%, always the second, if it has two.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;« Réfléchir pendant mon tour », cochée, le fait calculer pendant que vous réfléchissez ses réponses à vos coups les plus probables : souvent il répond aussitôt, et toujours par le coup qu&apos;il aurait joué sans cela. Ses cœurs restent alors occupés pendant votre tour.&lt;/p&gt;&lt;p&gt;Pendant qu&apos;il réfléchit à son tour, « Joue maintenant » (%1) le fait jouer sans attendre : le coup qu&apos;il choisit à la plus grande profondeur qu&apos;il a finie pour tous ses coups.&lt;/p&gt;</source>
        <translation>&lt;p&gt;“Think during my turn”, ticked, has it work out its replies to your likeliest moves while you think: often it replies at once, and always with the move it would have played without this. Its cores then stay busy during your turn.&lt;/p&gt;&lt;p&gt;While it thinks on its own turn, “Play now” (%1) makes it play without waiting: the move it chooses at the greatest depth it has finished for all its moves.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Le panneau&lt;/h3&gt;&lt;p&gt;« Coups joués » (%1) et « Analyse » (%2) montrent et cachent leur liste dans le panneau, à droite des boutons : la fenêtre s&apos;élargit pour le tenir, et le plateau garde sa place et sa taille. Avec le panneau, une barre à gauche du plateau montre les chances des bleus (en bas) et des rouges (en haut) sur la position montrée, et la première ligne du panneau les dit, avec la profondeur d&apos;où elles viennent.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;« Analyse » donne à chaque coup ses chances, en mots et avec sa note contre le meilleur coup : « meilleur », « imprécision », « erreur », « gaffe ». « Ligne » (ou %3) montre sous le coup la suite que l&apos;ordinateur attend, numérotée sur le plateau ; %3 et %4 la parcourent.&lt;/li&gt;&lt;li&gt;« Revoir la partie » note chaque coup de la partie, des deux camps, à la profondeur choisie : chaque ligne dit sa note et le meilleur coup, un graphique montre les chances au fil de la partie, et un coup moins bon que le meilleur montre la meilleure suite de sa position.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;« Coordonnées », dans la fenêtre de départ, écrit les numéros des rangées et des colonnes le long du bord du plateau : (13,5) est la rangée 13, colonne 5.&lt;/p&gt;&lt;p&gt;« Langue », dans la fenêtre de départ, met le jeu en français ou en anglais, aussitôt.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;The panel&lt;/h3&gt;&lt;p&gt;“Moves played” (%1) and “Analysis” (%2) show and hide their list in the panel, to the right of the buttons: the window widens to hold it, and the board keeps its place and its size. With the panel, a bar to the left of the board shows the chances of blue (below) and red (above) in the position shown, and the panel&apos;s first line states them, with the depth they come from.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;“Analysis” gives each move its chances, in words and with its grade against the best move: “best”, “inaccuracy”, “mistake”, “blunder”. “Line” (or %3) shows under the move the sequence the computer expects, numbered on the board; %3 and %4 step through it.&lt;/li&gt;&lt;li&gt;“Review the game” grades every move of the game, of both sides, at the depth chosen: each row gives its grade and the best move, a graph shows the chances over the game, and a move worse than the best shows the best sequence from its position.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;“Coordinates”, in the start window, writes the numbers of the rows and columns along the edge of the board: (13,5) is row 13, column 5.&lt;/p&gt;&lt;p&gt;“Language”, in the start window, puts the game in French or in English, at once.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;La fin de la partie&lt;/h3&gt;&lt;p&gt;Quand un camp a gagné, la partie reste sur sa dernière position : on peut l&apos;enregistrer, ou revenir sur ses coups par « Reprendre » et rejouer à partir de là.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;The end of the game&lt;/h3&gt;&lt;p&gt;When a side has won, the game stays on its last position: you can save it, or go back over its moves with “Take back” and play on from there.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Les commandes&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;The commands&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&lt;p&gt;Dans « Analyse », %1 sur la ligne choisie met son coup dans le chemin.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In “Analysis”, %1 on the chosen row puts its move in the path.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Comment jouer</source>
        <translation>How to play</translation>
    </message>
</context>
<context>
    <name>dames::barreChances</name>
    <message>
        <source>Chances : en cours d&apos;estimation…</source>
        <translation>Chances: being estimated…</translation>
    </message>
    <message>
        <source>Les bleus ont gagné.</source>
        <translation>Blue has won.</translation>
    </message>
    <message>
        <source>Les rouges ont gagné.</source>
        <translation>Red has won.</translation>
    </message>
    <message>
        <source>Bleus %1 %, rouges %2 % (profondeur %3%4)</source>
        <translation>Blue %1%, red %2% (depth %3%4)</translation>
    </message>
    <message>
        <source>, estimation rapide</source>
        <translation>, quick estimate</translation>
    </message>
</context>
<context>
    <name>dames::boitesFenetre</name>
    <message>
        <source>Oui</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Non</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>dames::choixCPU</name>
    <message>
        <source>L&apos;ordinateur ne peut pas jouer ! A vous !</source>
        <translation>The computer cannot move! Your turn!</translation>
    </message>
</context>
<context>
    <name>dames::erreurFichier</name>
    <message>
        <source>fichier introuvable</source>
        <translation>file not found</translation>
    </message>
    <message>
        <source>le dossier n&apos;existe pas</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>accès refusé</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>accès refusé : le fichier est protégé en écriture</source>
        <translation>access denied: the file is write-protected</translation>
    </message>
    <message>
        <source>les liens symboliques du chemin forment une boucle</source>
        <translation>the symbolic links of the path form a loop</translation>
    </message>
    <message>
        <source>une partie du chemin n&apos;est pas un dossier</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>le nom est trop long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>c&apos;est un dossier, pas un fichier</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire mais un tube nommé</source>
        <translation>it is not a regular file but a named pipe</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire mais un périphérique</source>
        <translation>it is not a regular file but a device</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire mais une prise (socket)</source>
        <translation>it is not a regular file but a socket</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>le lien symbolique mène à un fichier qui n&apos;existe pas</source>
        <translation>the symbolic link leads to a file that does not exist</translation>
    </message>
    <message>
        <source>le fichier fait plus de %1</source>
        <translation>the file is larger than %1</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>le quota d&apos;espace disque est dépassé</source>
        <translation>the disk quota is exceeded</translation>
    </message>
    <message>
        <source>le disque est en lecture seule</source>
        <translation>the disk is read-only</translation>
    </message>
    <message>
        <source>erreur d&apos;entrée-sortie : le disque ou le périphérique a failli</source>
        <translation>input/output error: the disk or the device failed</translation>
    </message>
    <message>
        <source>erreur du système n° %1</source>
        <translation>system error no. %1</translation>
    </message>
    <message>
        <source>%1 Mio</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 Kio</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 octets</source>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>dames::fichierPartie</name>
    <message>
        <source>caractère de contrôle %1 : ce n&apos;est pas un fichier texte</source>
        <translation>control character %1: this is not a text file</translation>
    </message>
    <message>
        <source>octet %1 hors de l&apos;UTF-8 : ce n&apos;est pas un fichier texte</source>
        <translation>byte %1 outside UTF-8: this is not a text file</translation>
    </message>
    <message>
        <source>%1 n&apos;est ni un réglage « clé : valeur » ni un coup comme %2</source>
        <translation>%1 is neither a setting “key: value” nor a move like %2</translation>
    </message>
    <message>
        <source>réglage %1 inconnu : ceux d&apos;une partie sont joueurs, commence, profondeur et difficulté</source>
        <translation>unknown setting %1: a game&apos;s are joueurs, commence, profondeur and difficulté</translation>
    </message>
    <message>
        <source>réglage « %1 » donné deux fois</source>
        <translation>setting “%1” given twice</translation>
    </message>
    <message>
        <source>réglage « %1 » : %2, attendu %3</source>
        <translation>setting “%1”: %2, expected %3</translation>
    </message>
    <message>
        <source>il manque le réglage « %1 »</source>
        <translation>the setting “%1” is missing</translation>
    </message>
    <message>
        <source>« humain contre humain » ou « humain contre ordinateur »</source>
        <translation>“humain contre humain” or “humain contre ordinateur”</translation>
    </message>
    <message>
        <source>« Bleu » ou « Rouge »</source>
        <translation>“Bleu” or “Rouge”</translation>
    </message>
    <message>
        <source>un nombre de %1 à %2</source>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un coup comme %2</source>
        <translation>%1 is not a move like %2</translation>
    </message>
    <message>
        <source>coup numéro %1 au lieu du numéro %2</source>
        <translation>move number %1 instead of number %2</translation>
    </message>
    <message>
        <source>camp %1 inconnu : Bleu ou Rouge</source>
        <translation>unknown side %1: Bleu or Rouge</translation>
    </message>
    <message>
        <source>il manque le chemin du coup, comme (13,4)(12,4)</source>
        <translation>the move&apos;s path is missing, like (13,4)(12,4)</translation>
    </message>
    <message>
        <source>chemin %1 illisible : jusqu&apos;à 17 trous (ligne,colonne), comme (13,4)(12,4)</source>
        <translation>unreadable path %1: up to 17 holes (row,column), like (13,4)(12,4)</translation>
    </message>
    <message>
        <source>coup incorrect, %1 ne peut pas jouer %2</source>
        <translation>illegal move, %1 cannot play %2</translation>
    </message>
    <message>
        <source>c&apos;est à %1 de jouer, pas à %2</source>
        <translation>it is %1&apos;s turn, not %2&apos;s</translation>
    </message>
    <message>
        <source>la partie est déjà finie : %1 a gagné au coup d&apos;avant</source>
        <translation>the game is already over: %1 won on the move before</translation>
    </message>
    <message>
        <source>le fichier fait plus de %1 Kio : ce n&apos;est pas une partie</source>
        <translation>the file is larger than %1 KiB: it is not a game</translation>
    </message>
    <message>
        <source>format %1 inconnu : ce jeu lit le format 1</source>
        <translation>unknown format %1: this game reads format 1</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une partie de dames chinoises : la première ligne est %1 au lieu de « %2 » ou d&apos;un coup comme %3</source>
        <translation>this is not a game of Chinese checkers: the first line is %1 instead of “%2” or a move like %3</translation>
    </message>
    <message>
        <source>le fichier est vide</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
</context>
<context>
    <name>dames::fichiersPartie</name>
    <message>
        <source>Parties de dames chinoises (*.%1);;Tous les fichiers (*)</source>
        <translation>Chinese checkers games (*.%1);;All files (*)</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Enregistrer la partie</source>
        <translation>Save the game</translation>
    </message>
    <message>
        <source>Ouvrir une partie</source>
        <translation>Open a game</translation>
    </message>
    <message>
        <source>ligne %1 : %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir %1 :
%2</source>
        <translation>Cannot open %1:
%2</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer %1 :
%2</source>
        <translation>Cannot save %1:
%2</translation>
    </message>
</context>
<context>
    <name>dames::grapheChances</name>
    <message>
        <source>Les chances des bleus après chaque coup ; un clic montre la position après ce coup</source>
        <translation>Blue&apos;s chances after each move; a click shows the position after that move</translation>
    </message>
    <message>
        <source>Après le coup %1 : bleus %2 %, rouges %3 %</source>
        <translation>After move %1: blue %2%, red %3%</translation>
    </message>
</context>
<context>
    <name>dames::listeAnalyse</name>
    <message>
        <source>rouges</source>
        <translation>red</translation>
    </message>
    <message>
        <source>bleus</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>Les coups de l&apos;ordinateur (les rouges), à la profondeur %1%2</source>
        <translation>The computer&apos;s moves (red), at depth %1%2</translation>
    </message>
    <message>
        <source> : il les pèse…</source>
        <translation>: weighing them…</translation>
    </message>
    <message>
        <source> : « Joue maintenant » a arrêté la profondeur %1</source>
        <translation>: “Play now” stopped depth %1</translation>
    </message>
    <message>
        <source>Les coups des %1, à la profondeur %2%3</source>
        <translation>The moves of %1, at depth %2%3</translation>
    </message>
    <message>
        <source> : analyse en cours…</source>
        <translation>: analysis under way…</translation>
    </message>
    <message>
        <source>Rien d&apos;analysé : « Analyser » donne une valeur à chaque coup du camp qui joue.</source>
        <translation>Nothing analysed: “Analyse” gives a value to each move of the side to move.</translation>
    </message>
    <message>
        <source>Tirage : meilleur coup (%1 chances sur 100 à cette difficulté).</source>
        <translation>Draw: best move (%1 chances in 100 at this difficulty).</translation>
    </message>
    <message>
        <source>Tirage : second choix (le meilleur coup avait %1 chances sur 100 à cette difficulté).</source>
        <translation>Draw: second choice (the best move had %1 chances in 100 at this difficulty).</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Analyser</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Coups et valeurs</source>
        <translation>Moves and values</translation>
    </message>
    <message>
        <source>Les coups d&apos;un camp avec la valeur que l&apos;ordinateur leur donne, en chiffres et en mots. La ligne choisie montre son coup sur le plateau ; Entrée le met dans le chemin.</source>
        <translation>A side&apos;s moves with the value the computer gives them, in figures and in words. The chosen row shows its move on the board; Enter puts it in the path.</translation>
    </message>
    <message>
        <source>Donner à chaque coup du camp qui joue la valeur que l&apos;ordinateur lui donnerait ; « Annuler » ou un clic sur le plateau l&apos;arrête</source>
        <translation>Give each move of the side to move the value the computer would give it; “Cancel” or a click on the board stops it</translation>
    </message>
    <message>
        <source>La ligne que l&apos;ordinateur attend après le coup choisi, à parcourir sur le plateau (flèches droite et gauche)</source>
        <translation>The line the computer expects after the chosen move, to step through on the board (right and left arrows)</translation>
    </message>
    <message>
        <source>Un coup en arrière dans la ligne (flèche gauche)</source>
        <translation>One move back in the line (left arrow)</translation>
    </message>
    <message>
        <source>Un coup de plus dans la ligne (flèche droite)</source>
        <translation>One more move in the line (right arrow)</translation>
    </message>
    <message>
        <source>Ligne de %1 coups : avant le premier</source>
        <translation>Line of %1 moves: before the first</translation>
    </message>
    <message>
        <source>Ligne : %1 coup joué sur %2</source>
        <translation>Line: %1 move played of %2</translation>
    </message>
    <message>
        <source>Ligne : %1 coups joués sur %2</source>
        <translation>Line: %1 moves played of %2</translation>
    </message>
    <message>
        <source>Recherche de la ligne…</source>
        <translation>Looking for the line…</translation>
    </message>
</context>
<context>
    <name>dames::listeCoups</name>
    <message>
        <source>%1 : %2, %3, %4, %5</source>
        <translation>%1: %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>Bleus</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Rouges</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>%1 meilleur</source>
        <translation>%1 best</translation>
    </message>
    <message>
        <source>%1 meilleurs</source>
        <translation>%1 best</translation>
    </message>
    <message>
        <source>%1 imprécision</source>
        <translation>%1 inaccuracy</translation>
    </message>
    <message>
        <source>%1 imprécisions</source>
        <translation>%1 inaccuracies</translation>
    </message>
    <message>
        <source>%1 erreur</source>
        <translation>%1 mistake</translation>
    </message>
    <message>
        <source>%1 erreurs</source>
        <translation>%1 mistakes</translation>
    </message>
    <message>
        <source>%1 gaffe</source>
        <translation>%1 blunder</translation>
    </message>
    <message>
        <source>%1 gaffes</source>
        <translation>%1 blunders</translation>
    </message>
    <message>
        <source>Coups joués</source>
        <translation>Moves played</translation>
    </message>
    <message>
        <source>Les coups de la partie, un par ligne : numéro, camp, chemin ; les coups repris sont grisés. La ligne choisie montre la position après son coup.</source>
        <translation>The game&apos;s moves, one per row: number, side, path; the moves taken back are greyed. The chosen row shows the position after its move.</translation>
    </message>
    <message>
        <source>Profondeur :</source>
        <translation>Depth:</translation>
    </message>
    <message>
        <source>La profondeur à laquelle chaque coup de la partie est revu</source>
        <translation>The depth at which each move of the game is reviewed</translation>
    </message>
    <message>
        <source>Arrêter</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Revoir la partie</source>
        <translation>Review the game</translation>
    </message>
    <message>
        <source>Donner une note à chaque coup de la partie, des deux camps, contre le meilleur coup de sa position</source>
        <translation>Grade each move of the game, of both sides, against the best move of its position</translation>
    </message>
</context>
<context>
    <name>dames::meneurDeJeu</name>
    <message>
        <source>C&apos;est à rouge  de jouer !</source>
        <translation>Red to move!</translation>
    </message>
    <message>
        <source>C&apos;est à bleu de jouer !</source>
        <translation>Blue to move!</translation>
    </message>
    <message>
        <source>Victoire des rouges !</source>
        <translation>Red wins!</translation>
    </message>
    <message>
        <source>Victoire des bleus !</source>
        <translation>Blue wins!</translation>
    </message>
    <message>
        <source>Aucun coup possible !</source>
        <translation>No move possible!</translation>
    </message>
    <message>
        <source>Coup incorrect !</source>
        <translation>Illegal move!</translation>
    </message>
    <message>
        <source> (profondeur %1)</source>
        <translation> (depth %1)</translation>
    </message>
</context>
<context>
    <name>dames::modeleAnalyse</name>
    <message>
        <source>meilleur</source>
        <translation>best</translation>
    </message>
    <message>
        <source>second</source>
        <translation>second</translation>
    </message>
    <message>
        <source>joué</source>
        <translation>played</translation>
    </message>
    <message>
        <source>, joué</source>
        <translation>, played</translation>
    </message>
    <message>
        <source>Ligne attendue : %1</source>
        <translation>Expected line: %1</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Coup</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Chances</source>
        <translation>Chances</translation>
    </message>
    <message>
        <source>En mots</source>
        <translation>In words</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Groupe</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>dames::modeleCoups</name>
    <message>
        <source>Rouge</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Bleu</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>non évaluée</source>
        <translation>not valued</translation>
    </message>
    <message>
        <source>le même</source>
        <translation>the same</translation>
    </message>
    <message>
        <source>N°</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Camp</source>
        <translation>Side</translation>
    </message>
    <message>
        <source>Coup</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Grade</translation>
    </message>
    <message>
        <source>Meilleur coup</source>
        <translation>Best move</translation>
    </message>
</context>
<context>
    <name>dames::motsJeu</name>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>rouge</source>
        <translation>red</translation>
    </message>
    <message>
        <source>bleu</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>%1 gagne en %2 coups</source>
        <translation>%1 wins in %2 moves</translation>
    </message>
    <message>
        <source>%1 gagne en %2 coup</source>
        <translation>%1 wins in %2 move</translation>
    </message>
    <message>
        <source>%1 perd en %2 coups</source>
        <translation>%1 loses in %2 moves</translation>
    </message>
    <message>
        <source>%1 perd en %2 coup</source>
        <translation>%1 loses in %2 move</translation>
    </message>
    <message>
        <source>forme interdite du but %1 (comptée perdue)</source>
        <translation>forbidden shape of %1&apos;s goal (counted lost)</translation>
    </message>
    <message>
        <source>équilibre</source>
        <translation>balance</translation>
    </message>
    <message>
        <source>avantage %1</source>
        <translation>%1 ahead</translation>
    </message>
    <message>
        <source>non évaluée</source>
        <translation>not valued</translation>
    </message>
    <message>
        <source>égal</source>
        <translation>even</translation>
    </message>
    <message>
        <source>léger avantage %1</source>
        <translation>slight edge to %1</translation>
    </message>
    <message>
        <source>net avantage %1</source>
        <translation>clear edge to %1</translation>
    </message>
    <message>
        <source>meilleur</source>
        <translation>best</translation>
    </message>
    <message>
        <source>imprécision</source>
        <translation>inaccuracy</translation>
    </message>
    <message>
        <source>erreur</source>
        <translation>mistake</translation>
    </message>
    <message>
        <source>gaffe</source>
        <translation>blunder</translation>
    </message>
    <message>
        <source> (%1 rangs à parcourir)</source>
        <translation> (%1 rows to go)</translation>
    </message>
    <message>
        <source> (%1 rang à parcourir)</source>
        <translation> (%1 row to go)</translation>
    </message>
</context>
<context>
    <name>dames::partieSurDisque</name>
    <message>
        <source>la partie est trop longue pour être ouverte de nouveau : son fichier ferait plus de %1</source>
        <translation>the game is too long to be opened again: its file would be larger than %1</translation>
    </message>
</context>
<context>
    <name>dames::texteDuree</name>
    <message>
        <source>moins d&apos;une seconde</source>
        <translation>less than a second</translation>
    </message>
    <message>
        <source>environ %1 s</source>
        <translation>about %1 s</translation>
    </message>
    <message>
        <source>environ %1 min</source>
        <translation>about %1 min</translation>
    </message>
    <message>
        <source>environ %1 min %2 s</source>
        <translation>about %1 min %2 s</translation>
    </message>
</context>
<context>
    <name>dames::toucheJeu</name>
    <message>
        <source>Déplacer le curseur du plateau de trou en trou</source>
        <translation>Move the board&apos;s cursor from hole to hole</translation>
    </message>
    <message>
        <source>Choisir le trou sous le curseur, comme un clic</source>
        <translation>Choose the hole under the cursor, as a click does</translation>
    </message>
    <message>
        <source>Coup terminé</source>
        <translation>Move done</translation>
    </message>
    <message>
        <source>Jouer le chemin</source>
        <translation>Play the path</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Effacer le chemin</source>
        <translation>Clear the path</translation>
    </message>
    <message>
        <source>Reprendre</source>
        <translation>Take back</translation>
    </message>
    <message>
        <source>Reprendre le dernier coup</source>
        <translation>Take back the last move</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Rejouer ce qui a été repris</source>
        <translation>Play again what was taken back</translation>
    </message>
    <message>
        <source>Conseil</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Le coup que l&apos;ordinateur jouerait</source>
        <translation>The move the computer would play</translation>
    </message>
    <message>
        <source>Joue maintenant</source>
        <translation>Play now</translation>
    </message>
    <message>
        <source>Jouer sans attendre : le coup choisi à la plus grande profondeur finie</source>
        <translation>Play without waiting: the move chosen at the greatest depth finished</translation>
    </message>
    <message>
        <source>Coups joués</source>
        <translation>Moves played</translation>
    </message>
    <message>
        <source>Montrer ou cacher la liste des coups de la partie</source>
        <translation>Show or hide the list of the game&apos;s moves</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Montrer ou cacher les coups et leurs valeurs, comme l&apos;ordinateur les voit</source>
        <translation>Show or hide the moves and their values, as the computer sees them</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Enregistrer la partie dans son fichier</source>
        <translation>Save the game in its file</translation>
    </message>
    <message>
        <source>Enregistrer sous…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Sous un autre nom</source>
        <translation>Under another name</translation>
    </message>
    <message>
        <source>Ouvrir…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Ouvrir une partie enregistrée</source>
        <translation>Open a saved game</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copier les coups joués comme texte</source>
        <translation>Copy the moves played as text</translation>
    </message>
    <message>
        <source>Nouvelle partie</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Une nouvelle partie, avec les mêmes réglages</source>
        <translation>A new game, with the same settings</translation>
    </message>
    <message>
        <source>Dans une liste du panneau, la suite d&apos;un coup, demandée, puis son coup suivant sur le plateau</source>
        <translation>In a list of the panel, a move&apos;s line, asked for, then its next move on the board</translation>
    </message>
    <message>
        <source>Dans une liste du panneau, le coup d&apos;avant de la suite</source>
        <translation>In a list of the panel, the line&apos;s move before</translation>
    </message>
    <message>
        <source>Comment jouer</source>
        <translation>How to play</translation>
    </message>
    <message>
        <source>Montrer comment jouer, dans une fenêtre qu&apos;Échap ferme</source>
        <translation>Show how to play, in a window that Esc closes</translation>
    </message>
    <message>
        <source>Maj</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Entrée</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Espace</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>%1 ou %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>, ou </source>
        <translation>, or </translation>
    </message>
</context>
<context>
    <name>dames::vuePlateau</name>
    <message>
        <source>Plateau</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>bille rouge</source>
        <translation>red marble</translation>
    </message>
    <message>
        <source>bille bleue</source>
        <translation>blue marble</translation>
    </message>
    <message>
        <source>trou vide</source>
        <translation>empty hole</translation>
    </message>
    <message>
        <source>hors du plateau</source>
        <translation>off the board</translation>
    </message>
    <message>
        <source>dans le chemin</source>
        <translation>in the path</translation>
    </message>
    <message>
        <source>fin possible du chemin</source>
        <translation>possible end of the path</translation>
    </message>
    <message>
        <source>dernier coup</source>
        <translation>last move</translation>
    </message>
    <message>
        <source>coup d&apos;avant</source>
        <translation>move before</translation>
    </message>
    <message>
        <source>ligne %1, colonne %2 : %3</source>
        <translation>row %1, column %2: %3</translation>
    </message>
    <message>
        <source>Aucun chemin</source>
        <translation>No path</translation>
    </message>
    <message>
        <source>Chemin : %1</source>
        <translation>Path: %1</translation>
    </message>
</context>
</TS>
