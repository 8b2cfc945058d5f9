<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Board</name>
    <message>
        <source>Screen: </source>
        <translation>Image : </translation>
    </message>
    <message>
        <source>Music: </source>
        <translation>Musique : </translation>
    </message>
    <message>
        <source>Music: none</source>
        <translation>Musique : aucune</translation>
    </message>
    <message>
        <source>game paused, press &quot;P&quot; to play</source>
        <translation>jeu en pause, &quot;P&quot; pour reprendre</translation>
    </message>
    <message>
        <source>Very Good!</source>
        <translation>Très bien !</translation>
    </message>
    <message>
        <source>Press Space or click for the next level</source>
        <translation>Espace ou clic : niveau suivant</translation>
    </message>
    <message>
        <source>Moves: </source>
        <translation>Coups : </translation>
    </message>
    <message>
        <source>   Time: </source>
        <translation>   Temps : </translation>
    </message>
    <message>
        <source>New record! (with hints)</source>
        <translation>Nouveau record ! (avec indices)</translation>
    </message>
    <message>
        <source>New record!</source>
        <translation>Nouveau record !</translation>
    </message>
    <message>
        <source>Gamepack complete!</source>
        <translation>Pack terminé !</translation>
    </message>
    <message>
        <source>Space or a click plays it again</source>
        <translation>Espace ou clic : rejouer</translation>
    </message>
    <message>
        <source>Press Space or click to try this level again</source>
        <translation>Espace ou clic : rejouer ce niveau</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>à sa place</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>pas à sa place</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Very Easy</source>
        <translation>Très facile</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difficile</translation>
    </message>
    <message>
        <source>Impossible</source>
        <translation>Impossible</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>Put the picture back together: its parts are shuffled on the board, with one white gap. Slide the parts into the gap one at a time until each is in its place.

Mouse: click a part next to the gap to slide it there.
Keys: an arrow key slides the part on that side of the gap towards it (Left moves the part right of the gap to the left). Hold an arrow to keep sliding; a tap or a click made while a part is still moving puts that part in its place at once and slides the next, so every one counts.
Space, or a click: go on once a picture is complete, or play the level again after &quot;Game Over&quot;.
P: pause and resume (File &gt; Pause).
Ctrl+Z: take back the last move, as far back as the start; Ctrl+Shift+Z or Ctrl+Y: make it again. Ctrl+R: start the level over from the same shuffle.
H: frame the part to move next. Hold Q to see the whole picture.
Ctrl and an arrow: move a frame over the board&apos;s parts; Enter slides the framed part into the gap (screen readers read the board&apos;s parts as a table).
Ctrl+L: choose a level you have reached (File &gt; Levels). The game keeps your place in every gamepack: the next start goes on where you stopped.
Ctrl+O: play a picture of your own (or drop one on the window); File &gt; New gamepack makes a gamepack of your pictures.

Moves and time are counted under the music title (Options &gt; Show moves and time), and each gamepack keeps your fewest moves and best time per level (File &gt; Records); levels finished after a hint keep theirs apart.

Countdown: some gamepacks give each level a time, shown at the top right. When it reaches 0:00 the game is over. It stands still while the game is paused; on these gamepacks the game pauses by itself when you leave it, and the board is hidden while paused.</source>
        <translation>Reconstituez l&apos;image : ses pièces sont mélangées sur le plateau, avec un trou blanc. Faites glisser les pièces dans le trou, une à la fois, jusqu&apos;à ce que chacune soit à sa place.

Souris : cliquez sur une pièce voisine du trou pour l&apos;y faire glisser.
Touches : une flèche fait glisser vers le trou la pièce située de ce côté (Gauche déplace vers la gauche la pièce à droite du trou). Maintenez une flèche pour continuer ; une touche ou un clic pendant qu&apos;une pièce bouge encore la pose aussitôt à sa place et fait glisser la suivante : chaque geste compte.
Espace, ou un clic : continuer quand une image est complète, ou rejouer le niveau après &quot;Game Over&quot;.
P : pause et reprise (Fichier &gt; Pause).
Ctrl+Z : annuler le dernier coup, jusqu&apos;au début ; Ctrl+Maj+Z ou Ctrl+Y : le rejouer. Ctrl+R : recommencer le niveau avec le même mélange.
H : encadrer la pièce à déplacer ensuite. Maintenez Q pour voir l&apos;image entière.
Ctrl et une flèche : déplacer un cadre sur les pièces du plateau ; Entrée fait glisser la pièce encadrée dans le trou (les lecteurs d&apos;écran lisent les pièces du plateau comme un tableau).
Ctrl+L : choisir un niveau déjà atteint (Fichier &gt; Niveaux). Le jeu garde votre place dans chaque pack de jeu : au prochain lancement, vous reprenez là où vous vous étiez arrêté.
Ctrl+O : jouer une image à vous (ou en déposer une sur la fenêtre) ; Fichier &gt; Créer un pack de jeu fait un pack de jeu de vos images.

Les coups et le temps s&apos;affichent sous le titre de la musique (Options &gt; Afficher coups et temps), et chaque pack de jeu garde, par niveau, votre plus petit nombre de coups et votre meilleur temps (Fichier &gt; Records) ; les niveaux finis après un indice sont comptés à part.

Compte à rebours : certains packs de jeu donnent à chaque niveau un temps, affiché en haut à droite. À 0:00, la partie est perdue. Il s&apos;arrête pendant la pause ; avec ces packs, le jeu se met en pause tout seul quand vous le quittez, et le plateau est caché pendant la pause.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open p&amp;icture...</source>
        <translation>Ouvrir une ima&amp;ge...</translation>
    </message>
    <message>
        <source>Open &amp;gamepack...</source>
        <translation>Ouvrir un &amp;pack de jeu...</translation>
    </message>
    <message>
        <source>Ne&amp;w gamepack...</source>
        <translation>&amp;Créer un pack de jeu...</translation>
    </message>
    <message>
        <source>Recen&amp;t</source>
        <translation>&amp;Derniers joués</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Restart level</source>
        <translation>&amp;Recommencer le niveau</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>P&amp;ause</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>Annuler le co&amp;up</translation>
    </message>
    <message>
        <source>R&amp;edo move</source>
        <translation>Ré&amp;tablir le coup</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>Pee&amp;k at the picture (hold Q)</source>
        <translation>&amp;Voir l&apos;image (Q maintenu)</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>Niv&amp;eaux...</translation>
    </message>
    <message>
        <source>Rec&amp;ords...</source>
        <translation>Rec&amp;ords...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Plein écran</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>Stay On To&amp;p</source>
        <translation>Toujours au premier &amp;plan</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musique</translation>
    </message>
    <message>
        <source>Sound &amp;FX</source>
        <translation>&amp;Bruitages</translation>
    </message>
    <message>
        <source>Show mo&amp;ves and time</source>
        <translation>Afficher &amp;coups et temps</translation>
    </message>
    <message>
        <source>Show tile &amp;numbers</source>
        <translation>Afficher les &amp;numéros</translation>
    </message>
    <message>
        <source>High-contrast te&amp;xts</source>
        <translation>Textes très con&amp;trastés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Comment jouer</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Trou</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Pièce %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1. Level %2 of %3. Music: %4. Moves %5, time %6.</source>
        <translation>%1. Niveau %2 sur %3. Musique : %4. Coups %5, temps %6.</translation>
    </message>
    <message>
        <source>Countdown %1.</source>
        <translation>Compte à rebours %1.</translation>
    </message>
    <message>
        <source>Paused: press P to play on.</source>
        <translation>En pause : appuyez sur P pour reprendre.</translation>
    </message>
    <message>
        <source>The level can&apos;t be played.</source>
        <translation>Le niveau ne peut pas être joué.</translation>
    </message>
    <message>
        <source>Game Over: press Space to try this level again.</source>
        <translation>Partie terminée : appuyez sur Espace pour rejouer ce niveau.</translation>
    </message>
    <message>
        <source>The picture is complete, a new record: press Space to go on.</source>
        <translation>L&apos;image est complète, nouveau record : appuyez sur Espace pour continuer.</translation>
    </message>
    <message>
        <source>The picture is complete: press Space to go on.</source>
        <translation>L&apos;image est complète : appuyez sur Espace pour continuer.</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;Ne plus demander</translation>
    </message>
    <message>
        <source>Start a new game from the first level? The moves on this board are lost.</source>
        <translation>Commencer une nouvelle partie au premier niveau ? Les coups de ce plateau seront perdus.</translation>
    </message>
    <message>
        <source>Start this level again? Its moves and time are lost.</source>
        <translation>Recommencer ce niveau ? Ses coups et son temps seront perdus.</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Ouvrir une image</translation>
    </message>
    <message>
        <source>Open a gamepack</source>
        <translation>Ouvrir un pack de jeu</translation>
    </message>
    <message>
        <source>The tiles of this picture look alike at every size, so it cannot be played.</source>
        <translation>Les pièces de cette image se ressemblent à toutes les tailles : elle ne peut pas être jouée.</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Rien joué pour l&apos;instant</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n moves, %1</source>
        <translation>
            <numerusform>Meilleur : %n coup, %1</numerusform>
            <numerusform>Meilleur : %n coups, %1</numerusform>
        </translation>
    </message>
    <message>
        <source> (with hints)</source>
        <translation> (avec indices)</translation>
    </message>
    <message>
        <source> (damaged)</source>
        <translation> (endommagé)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Can&apos;t load gamepack!</source>
        <translation>Impossible de charger le pack de jeu !</translation>
    </message>
    <message numerus="yes">
        <source>The gamepack %1 is damaged: levels %2 can&apos;t be played. Play can skip them when it gets there.</source>
        <translation>
            <numerusform>Le pack de jeu %1 est endommagé : le niveau %2 ne peut pas être joué. Le jeu pourra le passer en y arrivant.</numerusform>
            <numerusform>Le pack de jeu %1 est endommagé : les niveaux %2 ne peuvent pas être joués. Le jeu pourra les passer en y arrivant.</numerusform>
        </translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: %2. The game goes on with %3.</source>
        <translation>Le pack de jeu %1 ne peut pas être joué : %2. La partie continue avec %3.</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: none of its levels can be loaded. The game goes on with %2.</source>
        <translation>Le pack de jeu %1 ne peut pas être joué : aucun de ses niveaux ne se charge. La partie continue avec %2.</translation>
    </message>
    <message>
        <source>Level %1 of the gamepack %2 can&apos;t be played: %3.</source>
        <translation>Le niveau %1 du pack de jeu %2 ne peut pas être joué : %3.</translation>
    </message>
    <message>
        <source>&amp;Skip this level</source>
        <translation>&amp;Passer ce niveau</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played any more: %2.</source>
        <translation>Le pack de jeu %1 ne peut plus être joué : %2.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Go on with %1</source>
        <translation>&amp;Continuer avec %1</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;All files (*)</source>
        <translation>Images (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Gamepacks (*.kvx);;All files (*)</source>
        <translation>Packs de jeu (*.kvx);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The gamepack can&apos;t be made:</source>
        <translation>Le pack de jeu ne peut pas être créé :</translation>
    </message>
    <message>
        <source>
level %1: %2</source>
        <translation>
niveau %1 : %2</translation>
    </message>
    <message>
        <source>A gamepack %1 is there already. Replace it?</source>
        <translation>Un pack de jeu %1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>The gamepack can&apos;t be saved: %1.</source>
        <translation>Le pack de jeu ne peut pas être enregistré : %1.</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: %2.</source>
        <translation>Le pack de jeu %1 ne peut pas être joué : %2.</translation>
    </message>
    <message>
        <source>The picture %1 can&apos;t be played: %2.</source>
        <translation>L&apos;image %1 ne peut pas être jouée : %2.</translation>
    </message>
    <message>
        <source>On a %1 board, %2. The largest board on which its tiles all differ is %3. Play it at %3?</source>
        <translation>Sur un plateau de %1, %2. Le plus grand plateau où toutes ses pièces diffèrent est %3. La jouer en %3 ?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Game settings</source>
        <translation>Réglages du jeu</translation>
    </message>
    <message>
        <source> Available gamepacks </source>
        <translation> Packs de jeu disponibles </translation>
    </message>
    <message>
        <source>Available gamepacks</source>
        <translation>Packs de jeu disponibles</translation>
    </message>
    <message>
        <source>Levels count: </source>
        <translation>Niveaux : </translation>
    </message>
    <message>
        <source>Dimensions: </source>
        <translation>Dimensions : </translation>
    </message>
    <message>
        <source>Difficulty: </source>
        <translation>Difficulté : </translation>
    </message>
    <message>
        <source>Timer: </source>
        <translation>Chrono : </translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> Autres </translation>
    </message>
    <message>
        <source>Music volume:</source>
        <translation>Volume de la musique :</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Vitesse d&apos;animation :</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volume de la musique</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Vitesse d&apos;animation</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Timer: Yes</source>
        <translation>Chrono : oui</translation>
    </message>
    <message>
        <source>Timer: No</source>
        <translation>Chrono : non</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Taille : </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Download additional gamepacks</source>
        <translation>Télécharger d&apos;autres packs de jeu</translation>
    </message>
    <message>
        <source>Send comments</source>
        <translation>Envoyer vos remarques</translation>
    </message>
    <message>
        <source>by Dornhall</source>
        <translation>par Dornhall</translation>
    </message>
    <message>
        <source>Licence: </source>
        <translation>Licence : </translation>
    </message>
    <message>
        <source>Kelvaro! is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Kelvaro! est un logiciel libre : vous pouvez le redistribuer et/ou le modifier selon les termes de la GNU General Public License, version 3 ou (à votre choix) toute version ultérieure.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TLevelsDialog</name>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>(not reached yet)</source>
        <translation>(pas encore atteint)</translation>
    </message>
    <message>
        <source>&amp;Play this level</source>
        <translation>&amp;Jouer ce niveau</translation>
    </message>
</context>
<context>
    <name>TNewPackDialog</name>
    <message>
        <source>New gamepack</source>
        <translation>Nouveau pack de jeu</translation>
    </message>
    <message>
        <source>Sa&amp;ve and play</source>
        <translation>&amp;Enregistrer et jouer</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</source>
        <translation>Images (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <source>Levels, in play order</source>
        <translation>Niveaux, dans l&apos;ordre du jeu</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>&amp;Add pictures...</source>
        <translation>&amp;Ajouter des images...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Vers le &amp;bas</translation>
    </message>
    <message>
        <source>The level chosen</source>
        <translation>Le niveau choisi</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>A YM file of my own...</source>
        <translation>Un fichier YM à moi...</translation>
    </message>
    <message>
        <source>&amp;Song:</source>
        <translation>&amp;Musique :</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Plateau :</translation>
    </message>
    <message>
        <source>Tiles:</source>
        <translation>Pièces :</translation>
    </message>
    <message>
        <source>The gamepack</source>
        <translation>Le pack de jeu</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom du fichier :</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Description :</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Plateau :</translation>
    </message>
    <message>
        <source>Di&amp;fficulty:</source>
        <translation>Di&amp;fficulté :</translation>
    </message>
    <message>
        <source>&amp;Countdown:</source>
        <translation>&amp;Compte à rebours :</translation>
    </message>
    <message>
        <source>Crop to the centred square</source>
        <translation>Recadrer sur le carré central</translation>
    </message>
    <message>
        <source>Stretch the whole picture</source>
        <translation>Étirer toute l&apos;image</translation>
    </message>
    <message>
        <source>F&amp;it:</source>
        <translation>Cadra&amp;ge :</translation>
    </message>
    <message>
        <source>Every tile can be told apart on a %1 board.</source>
        <translation>Sur un plateau de %1, toutes les pièces se distinguent.</translation>
    </message>
    <message>
        <source>%1: a player can&apos;t tell them apart.</source>
        <translation>%1 : impossible de les distinguer.</translation>
    </message>
    <message>
        <source>A song of your own</source>
        <translation>Une musique à vous</translation>
    </message>
    <message>
        <source>YM songs (*.ym *.lzh *.lha *.YM);;All files (*)</source>
        <translation>Musiques YM (*.ym *.lzh *.lha *.YM);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The song can&apos;t be used.</source>
        <translation>Cette musique ne peut pas être utilisée.</translation>
    </message>
</context>
<context>
    <name>TPictureChoiceDialog</name>
    <message>
        <source>Play a picture</source>
        <translation>Jouer une image</translation>
    </message>
    <message>
        <source>How should %1 be played?</source>
        <translation>Comment jouer %1 ?</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Plateau :</translation>
    </message>
    <message>
        <source>&amp;Crop to the centred square</source>
        <translation>&amp;Recadrer sur le carré central</translation>
    </message>
    <message>
        <source>&amp;Stretch the whole picture</source>
        <translation>É&amp;tirer toute l&apos;image</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Ajustement :</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>C&amp;ountdown:</source>
        <translation>&amp;Compte à rebours :</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
</context>
<context>
    <name>TRecordsDialog</name>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Moins de coups</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Meilleur temps</translation>
    </message>
    <message>
        <source>Fewest moves with hints</source>
        <translation>Moins de coups avec indices</translation>
    </message>
    <message>
        <source>Best time with hints</source>
        <translation>Meilleur temps avec indices</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Gamepacks with records</source>
        <translation>Packs de jeu avec des records</translation>
    </message>
    <message>
        <source>Records of the chosen gamepack</source>
        <translation>Records du pack de jeu choisi</translation>
    </message>
    <message>
        <source>No records yet: finish a level to set one.</source>
        <translation>Pas encore de record : terminez un niveau pour en établir un.</translation>
    </message>
    <message>
        <source>&amp;Forget this gamepack&apos;s records</source>
        <translation>&amp;Oublier les records de ce pack de jeu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Forget every record of the gamepack %1?</source>
        <translation>Oublier tous les records du pack de jeu %1 ?</translation>
    </message>
    <message>
        <source>The records could not be saved: %1</source>
        <translation>Les records n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
</context>
<context>
    <name>Tiles</name>
    <message>
        <source>tile %1 (row %2, column %3) and tile %4 (row %5, column %6) look alike</source>
        <translation>la pièce %1 (ligne %2, colonne %3) et la pièce %4 (ligne %5, colonne %6) se ressemblent</translation>
    </message>
</context>
</TS>
