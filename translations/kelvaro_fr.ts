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
        <source>On a %1 board, %2 The largest board on which its tiles all differ is %3. Play it at %3?</source>
        <translation>Sur un plateau de %1, %2 Le plus grand plateau où toutes les pièces diffèrent est %3. Jouer en %3 ?</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Rien joué pour l&apos;instant</translation>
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
</TS>
