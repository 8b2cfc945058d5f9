<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Board</name>
    <message>
        <source>Screen: </source>
        <translation>Imagen: </translation>
    </message>
    <message>
        <source>Music: </source>
        <translation>Música: </translation>
    </message>
    <message>
        <source>Music: none</source>
        <translation>Música: ninguna</translation>
    </message>
    <message>
        <source>game paused, press &quot;P&quot; to play</source>
        <translation>juego en pausa, &quot;P&quot; para seguir</translation>
    </message>
    <message>
        <source>Very Good!</source>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>Press Space or click for the next level</source>
        <translation>Espacio o clic: nivel siguiente</translation>
    </message>
    <message>
        <source>Moves: </source>
        <translation>Jugadas: </translation>
    </message>
    <message>
        <source>   Time: </source>
        <translation>   Tiempo: </translation>
    </message>
    <message>
        <source>New record! (with hints)</source>
        <translation>¡Nuevo récord! (con pistas)</translation>
    </message>
    <message>
        <source>New record!</source>
        <translation>¡Nuevo récord!</translation>
    </message>
    <message>
        <source>Gamepack complete!</source>
        <translation>¡Paquete completado!</translation>
    </message>
    <message>
        <source>Space or a click plays it again</source>
        <translation>Espacio o clic: jugar otra vez</translation>
    </message>
    <message>
        <source>Press Space or click to try this level again</source>
        <translation>Espacio o clic: repetir este nivel</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin del juego</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>in place</source>
        <translation>en su sitio</translation>
    </message>
    <message>
        <source>not in place</source>
        <translation>fuera de su sitio</translation>
    </message>
</context>
<context>
    <name>Difficulty</name>
    <message>
        <source>Very Easy</source>
        <translation>Muy fácil</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Fácil</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Difícil</translation>
    </message>
    <message>
        <source>Impossible</source>
        <translation>Imposible</translation>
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
        <translation>Recompón la imagen: sus piezas están mezcladas en el tablero, con un hueco blanco. Desliza las piezas al hueco de una en una hasta que cada una esté en su sitio.

Ratón: haz clic en una pieza junto al hueco para deslizarla hasta él.
Teclas: una flecha desliza hacia el hueco la pieza que está a ese lado (Izquierda mueve a la izquierda la pieza que está a la derecha del hueco). Mantén una flecha para seguir deslizando; una pulsación o un clic mientras una pieza aún se mueve la deja al instante en su sitio y desliza la siguiente, así que todas cuentan.
Espacio, o un clic: seguir cuando una imagen está completa, o volver a jugar el nivel tras &quot;Game Over&quot;.
P: pausa y continuar (Archivo &gt; Pausa).
Ctrl+Z: deshacer la última jugada, hasta el principio; Ctrl+Mayús+Z o Ctrl+Y: rehacerla. Ctrl+R: empezar el nivel de nuevo con la misma mezcla.
H: enmarcar la pieza que toca mover. Mantén Q para ver la imagen entera.
Ctrl y una flecha: mover un marco por las piezas del tablero; Intro desliza la pieza enmarcada al hueco (los lectores de pantalla leen las piezas del tablero como una tabla).
Ctrl+L: elegir un nivel al que ya has llegado (Archivo &gt; Niveles). El juego guarda tu sitio en cada paquete: la próxima vez sigues donde lo dejaste.
Ctrl+O: jugar una imagen tuya (o soltarla sobre la ventana); Archivo &gt; Crear paquete hace un paquete con tus imágenes.

Las jugadas y el tiempo se cuentan bajo el título de la música (Opciones &gt; Mostrar jugadas y tiempo), y cada paquete guarda por nivel tus menos jugadas y tu mejor tiempo (Archivo &gt; Récords); los niveles terminados tras una pista se guardan aparte.

Cuenta atrás: algunos paquetes dan a cada nivel un tiempo, que se ve arriba a la derecha. Al llegar a 0:00 se acaba la partida. Se detiene durante la pausa; en estos paquetes el juego se pausa solo cuando lo dejas, y el tablero se oculta mientras está en pausa.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open p&amp;icture...</source>
        <translation>Abrir &amp;imagen...</translation>
    </message>
    <message>
        <source>Open &amp;gamepack...</source>
        <translation>Abrir &amp;paquete...</translation>
    </message>
    <message>
        <source>Ne&amp;w gamepack...</source>
        <translation>&amp;Crear paquete...</translation>
    </message>
    <message>
        <source>Recen&amp;t</source>
        <translation>&amp;Recientes</translation>
    </message>
    <message>
        <source>&amp;New game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Restart level</source>
        <translation>Reiniciar ni&amp;vel</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>P&amp;ausa</translation>
    </message>
    <message>
        <source>&amp;Undo move</source>
        <translation>&amp;Deshacer jugada</translation>
    </message>
    <message>
        <source>R&amp;edo move</source>
        <translation>R&amp;ehacer jugada</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <translation>Pis&amp;ta</translation>
    </message>
    <message>
        <source>Pee&amp;k at the picture (hold Q)</source>
        <translation>Mirar la i&amp;magen (mantener Q)</translation>
    </message>
    <message>
        <source>&amp;Levels...</source>
        <translation>Nive&amp;les...</translation>
    </message>
    <message>
        <source>Rec&amp;ords...</source>
        <translation>Réc&amp;ords...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;%1 %</source>
        <translation>&amp;%1 %</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Pantalla completa</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Se&amp;ttings</source>
        <translation>&amp;Ajustes</translation>
    </message>
    <message>
        <source>Stay On To&amp;p</source>
        <translation>Siempre &amp;encima</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Música</translation>
    </message>
    <message>
        <source>Sound &amp;FX</source>
        <translation>E&amp;fectos de sonido</translation>
    </message>
    <message>
        <source>Show mo&amp;ves and time</source>
        <translation>Mostrar &amp;jugadas y tiempo</translation>
    </message>
    <message>
        <source>Show tile &amp;numbers</source>
        <translation>Mostrar &amp;números</translation>
    </message>
    <message>
        <source>High-contrast te&amp;xts</source>
        <translation>Textos de alto &amp;contraste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;How to play</source>
        <translation>&amp;Cómo jugar</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>Gap</source>
        <translation>Hueco</translation>
    </message>
    <message>
        <source>Tile %1</source>
        <translation>Pieza %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1. Level %2 of %3. Music: %4. Moves %5, time %6.</source>
        <translation>%1. Nivel %2 de %3. Música: %4. Jugadas %5, tiempo %6.</translation>
    </message>
    <message>
        <source>Countdown %1.</source>
        <translation>Cuenta atrás %1.</translation>
    </message>
    <message>
        <source>Paused: press P to play on.</source>
        <translation>En pausa: pulsa P para seguir.</translation>
    </message>
    <message>
        <source>The level can&apos;t be played.</source>
        <translation>El nivel no se puede jugar.</translation>
    </message>
    <message>
        <source>Game Over: press Space to try this level again.</source>
        <translation>Fin del juego: pulsa Espacio para repetir este nivel.</translation>
    </message>
    <message>
        <source>The picture is complete, a new record: press Space to go on.</source>
        <translation>La imagen está completa, nuevo récord: pulsa Espacio para seguir.</translation>
    </message>
    <message>
        <source>The picture is complete: press Space to go on.</source>
        <translation>La imagen está completa: pulsa Espacio para seguir.</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t ask again</source>
        <translation>&amp;No volver a preguntar</translation>
    </message>
    <message>
        <source>Start a new game from the first level? The moves on this board are lost.</source>
        <translation>¿Empezar una partida nueva desde el primer nivel? Se perderán las jugadas de este tablero.</translation>
    </message>
    <message>
        <source>Start this level again? Its moves and time are lost.</source>
        <translation>¿Empezar este nivel de nuevo? Se perderán sus jugadas y su tiempo.</translation>
    </message>
    <message>
        <source>Open a picture</source>
        <translation>Abrir una imagen</translation>
    </message>
    <message>
        <source>Open a gamepack</source>
        <translation>Abrir un paquete</translation>
    </message>
    <message>
        <source>The tiles of this picture look alike at every size, so it cannot be played.</source>
        <translation>Las piezas de esta imagen se parecen en todos los tamaños, así que no se puede jugar.</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Aún no se ha jugado nada</translation>
    </message>
    <message numerus="yes">
        <source>Best: %n moves, %1</source>
        <translation>
            <numerusform>Mejor: %n jugada, %1</numerusform>
            <numerusform>Mejor: %n jugadas, %1</numerusform>
        </translation>
    </message>
    <message>
        <source> (with hints)</source>
        <translation> (con pistas)</translation>
    </message>
    <message>
        <source> (damaged)</source>
        <translation> (dañado)</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>Cómo se juega</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Can&apos;t load gamepack!</source>
        <translation>¡No se puede cargar el paquete!</translation>
    </message>
    <message numerus="yes">
        <source>The gamepack %1 is damaged: levels %2 can&apos;t be played. Play can skip them when it gets there.</source>
        <translation>
            <numerusform>El paquete %1 está dañado: el nivel %2 no se puede jugar. El juego puede saltarlo al llegar a él.</numerusform>
            <numerusform>El paquete %1 está dañado: los niveles %2 no se pueden jugar. El juego puede saltarlos al llegar a ellos.</numerusform>
        </translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: %2. The game goes on with %3.</source>
        <translation>El paquete %1 no se puede jugar: %2. La partida sigue con %3.</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: none of its levels can be loaded. The game goes on with %2.</source>
        <translation>El paquete %1 no se puede jugar: no se carga ninguno de sus niveles. La partida sigue con %2.</translation>
    </message>
    <message>
        <source>Level %1 of the gamepack %2 can&apos;t be played: %3.</source>
        <translation>El nivel %1 del paquete %2 no se puede jugar: %3.</translation>
    </message>
    <message>
        <source>&amp;Skip this level</source>
        <translation>&amp;Saltar este nivel</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played any more: %2.</source>
        <translation>El paquete %1 ya no se puede jugar: %2.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Go on with %1</source>
        <translation>&amp;Seguir con %1</translation>
    </message>
    <message>
        <source>&amp;Try again</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;All files (*)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Gamepacks (*.kvx);;All files (*)</source>
        <translation>Paquetes (*.kvx);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The gamepack can&apos;t be made:</source>
        <translation>No se puede crear el paquete:</translation>
    </message>
    <message>
        <source>
level %1: %2</source>
        <translation>
nivel %1: %2</translation>
    </message>
    <message>
        <source>A gamepack %1 is there already. Replace it?</source>
        <translation>Ya hay un paquete %1. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <source>The gamepack can&apos;t be saved: %1.</source>
        <translation>No se puede guardar el paquete: %1.</translation>
    </message>
    <message>
        <source>The gamepack %1 can&apos;t be played: %2.</source>
        <translation>El paquete %1 no se puede jugar: %2.</translation>
    </message>
    <message>
        <source>The picture %1 can&apos;t be played: %2.</source>
        <translation>La imagen %1 no se puede jugar: %2.</translation>
    </message>
    <message>
        <source>On a %1 board, %2. The largest board on which its tiles all differ is %3. Play it at %3?</source>
        <translation>En un tablero de %1, %2. El tablero más grande en el que todas sus piezas se distinguen es %3. ¿Jugarla en %3?</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Game settings</source>
        <translation>Ajustes del juego</translation>
    </message>
    <message>
        <source> Available gamepacks </source>
        <translation> Paquetes disponibles </translation>
    </message>
    <message>
        <source>Available gamepacks</source>
        <translation>Paquetes disponibles</translation>
    </message>
    <message>
        <source>Levels count: </source>
        <translation>Niveles: </translation>
    </message>
    <message>
        <source>Dimensions: </source>
        <translation>Dimensiones: </translation>
    </message>
    <message>
        <source>Difficulty: </source>
        <translation>Dificultad: </translation>
    </message>
    <message>
        <source>Timer: </source>
        <translation>Cuenta atrás: </translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source> Other </source>
        <translation> Otros </translation>
    </message>
    <message>
        <source>Music volume:</source>
        <translation>Volumen de la música:</translation>
    </message>
    <message>
        <source>Animation speed:</source>
        <translation>Velocidad de animación:</translation>
    </message>
    <message>
        <source>Music volume</source>
        <translation>Volumen de la música</translation>
    </message>
    <message>
        <source>Animation speed</source>
        <translation>Velocidad de animación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Timer: Yes</source>
        <translation>Cuenta atrás: sí</translation>
    </message>
    <message>
        <source>Timer: No</source>
        <translation>Cuenta atrás: no</translation>
    </message>
    <message>
        <source>Size: </source>
        <translation>Tamaño: </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Download additional gamepacks</source>
        <translation>Descargar más paquetes</translation>
    </message>
    <message>
        <source>Send comments</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>by Dornhall</source>
        <translation>de Dornhall</translation>
    </message>
    <message>
        <source>Licence: </source>
        <translation>Licencia: </translation>
    </message>
    <message>
        <source>Kelvaro! is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Kelvaro! es software libre: puedes redistribuirlo y/o modificarlo según los términos de la GNU General Public License, versión 3 o (a tu elección) cualquier versión posterior.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TLevelsDialog</name>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>(not reached yet)</source>
        <translation>(aún no alcanzado)</translation>
    </message>
    <message>
        <source>&amp;Play this level</source>
        <translation>&amp;Jugar este nivel</translation>
    </message>
</context>
<context>
    <name>TNewPackDialog</name>
    <message>
        <source>New gamepack</source>
        <translation>Paquete nuevo</translation>
    </message>
    <message>
        <source>Sa&amp;ve and play</source>
        <translation>&amp;Guardar y jugar</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)</translation>
    </message>
    <message>
        <source>Levels, in play order</source>
        <translation>Niveles, en orden de juego</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>&amp;Add pictures...</source>
        <translation>&amp;Añadir imágenes...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>The level chosen</source>
        <translation>El nivel elegido</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <translation>&amp;Título:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>A YM file of my own...</source>
        <translation>Un archivo YM propio...</translation>
    </message>
    <message>
        <source>&amp;Song:</source>
        <translation>&amp;Canción:</translation>
    </message>
    <message>
        <source>Board:</source>
        <translation>Tablero:</translation>
    </message>
    <message>
        <source>Tiles:</source>
        <translation>Piezas:</translation>
    </message>
    <message>
        <source>The gamepack</source>
        <translation>El paquete</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre del archivo:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Descripción:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>Ta&amp;blero:</translation>
    </message>
    <message>
        <source>Di&amp;fficulty:</source>
        <translation>Di&amp;ficultad:</translation>
    </message>
    <message>
        <source>&amp;Countdown:</source>
        <translation>Cuenta atrá&amp;s:</translation>
    </message>
    <message>
        <source>Crop to the centred square</source>
        <translation>Recortar al cuadrado central</translation>
    </message>
    <message>
        <source>Stretch the whole picture</source>
        <translation>Estirar toda la imagen</translation>
    </message>
    <message>
        <source>F&amp;it:</source>
        <translation>&amp;Encuadre:</translation>
    </message>
    <message>
        <source>Every tile can be told apart on a %1 board.</source>
        <translation>En un tablero de %1 todas las piezas se distinguen.</translation>
    </message>
    <message>
        <source>%1: a player can&apos;t tell them apart.</source>
        <translation>%1: no se pueden distinguir.</translation>
    </message>
    <message>
        <source>A song of your own</source>
        <translation>Una canción propia</translation>
    </message>
    <message>
        <source>YM songs (*.ym *.lzh *.lha *.YM);;All files (*)</source>
        <translation>Canciones YM (*.ym *.lzh *.lha *.YM);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The song can&apos;t be used.</source>
        <translation>Esta canción no se puede usar.</translation>
    </message>
</context>
<context>
    <name>TPictureChoiceDialog</name>
    <message>
        <source>Play a picture</source>
        <translation>Jugar una imagen</translation>
    </message>
    <message>
        <source>How should %1 be played?</source>
        <translation>¿Cómo se juega %1?</translation>
    </message>
    <message>
        <source>&amp;Board:</source>
        <translation>&amp;Tablero:</translation>
    </message>
    <message>
        <source>&amp;Crop to the centred square</source>
        <translation>&amp;Recortar al cuadrado central</translation>
    </message>
    <message>
        <source>&amp;Stretch the whole picture</source>
        <translation>&amp;Estirar toda la imagen</translation>
    </message>
    <message>
        <source>Fit:</source>
        <translation>Ajuste:</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
    </message>
    <message>
        <source>C&amp;ountdown:</source>
        <translation>&amp;Cuenta atrás:</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
</context>
<context>
    <name>TRecordsDialog</name>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Fewest moves</source>
        <translation>Menos jugadas</translation>
    </message>
    <message>
        <source>Best time</source>
        <translation>Mejor tiempo</translation>
    </message>
    <message>
        <source>Fewest moves with hints</source>
        <translation>Menos jugadas con pistas</translation>
    </message>
    <message>
        <source>Best time with hints</source>
        <translation>Mejor tiempo con pistas</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Gamepacks with records</source>
        <translation>Paquetes con récords</translation>
    </message>
    <message>
        <source>Records of the chosen gamepack</source>
        <translation>Récords del paquete elegido</translation>
    </message>
    <message>
        <source>No records yet: finish a level to set one.</source>
        <translation>Aún no hay récords: termina un nivel para conseguir uno.</translation>
    </message>
    <message>
        <source>&amp;Forget this gamepack&apos;s records</source>
        <translation>&amp;Olvidar los récords de este paquete</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Forget every record of the gamepack %1?</source>
        <translation>¿Olvidar todos los récords del paquete %1?</translation>
    </message>
    <message>
        <source>The records could not be saved: %1</source>
        <translation>No se pudieron guardar los récords: %1</translation>
    </message>
</context>
<context>
    <name>Tiles</name>
    <message>
        <source>tile %1 (row %2, column %3) and tile %4 (row %5, column %6) look alike</source>
        <translation>la pieza %1 (fila %2, columna %3) y la pieza %4 (fila %5, columna %6) se parecen</translation>
    </message>
</context>
</TS>
