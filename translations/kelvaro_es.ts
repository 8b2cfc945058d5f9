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
        <source>On a %1 board, %2 The largest board on which its tiles all differ is %3. Play it at %3?</source>
        <translation>En un tablero de %1, %2 El tablero más grande en el que todas las piezas se distinguen es %3. ¿Jugar en %3?</translation>
    </message>
    <message>
        <source>Nothing played yet</source>
        <translation>Aún no se ha jugado nada</translation>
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
</TS>
