<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>ABOUT PAIRLET</source>
        <extracomment>Title of the About window (234 px wide).</extracomment>
        <translation>ACERCA DE PAIRLET</translation>
    </message>
    <message>
        <source>PAIRLET</source>
        <extracomment>About: the game&apos;s name, label 161x17 px, Liberation Sans bold 16 px; kept as it is unless your script has no capitals.</extracomment>
        <translation>PAIRLET</translation>
    </message>
    <message>
        <source>Version 5.0</source>
        <extracomment>About: label 161x17 px, Liberation Sans bold 13 px.</extracomment>
        <translation>Versión 5.0</translation>
    </message>
    <message>
        <source>A MultiMedia Game of Concentration</source>
        <extracomment>About: label 161x25 px (two lines at most), Liberation Sans bold 11 px.</extracomment>
        <translation>Un juego de memoria multimedia</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 105x33 px, Liberation Sans bold 11 px.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pairlet [--help | --version]</source>
        <extracomment>pairlet --help and a wrong argument: the usage line. Keep &quot;pairlet&quot;, &quot;--help&quot; and &quot;--version&quot; as they are.</extracomment>
        <translation>Uso: pairlet [--help | --version]</translation>
    </message>
    <message>
        <source>Pairlet is a memory game played by ear: find the buttons whose sounds match
and uncover the hidden picture. Start it without arguments to play.</source>
        <extracomment>pairlet --help, printed in a terminal: keep the line break and lines under 80 characters.</extracomment>
        <translation>Pairlet es un juego de memoria que se juega de oído: encuentra los botones
cuyos sonidos coinciden y descubre la imagen oculta. Ábrelo sin argumentos.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <extracomment>pairlet --help: what --help does; the column starts after &quot; --version &quot;.</extracomment>
        <translation>muestra esta ayuda y sale</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>pairlet --help: what --version does.</extracomment>
        <translation>muestra la versión y sale</translation>
    </message>
    <message>
        <source>  --set NAME-OR-FOLDER
             play a set of your own sounds and pictures: a set&apos;s name or
             folder (see &quot;Make your own set&quot; in the README)
</source>
        <extracomment>pairlet --help: what --set does, aligned with the lines above; keep &quot;--set NAME-OR-FOLDER&quot; and the README&apos;s section title &quot;Make your own set&quot; as they are, and lines under 80 characters.</extracomment>
        <translation>  --set NAME-OR-FOLDER
             juega con una colección de sonidos e imágenes tuyos: su nombre
             o su carpeta (consulta «Make your own set» en el README)
</translation>
    </message>
</context>
<context>
    <name>GameNarrator</name>
    <message numerus="yes">
        <source>Player 1 has %n pair</source>
        <extracomment>The review key (F2), two players: player 1&apos;s pairs, e.g. &quot;Player 1 has 1 pair&quot;.</extracomment>
        <translation>
            <numerusform>el jugador 1 tiene %n pareja</numerusform>
            <numerusform>el jugador 1 tiene %n parejas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 1 has %n pairs</source>
        <translation>
            <numerusform>el jugador 1 tiene %n pareja</numerusform>
            <numerusform>el jugador 1 tiene %n parejas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 has %n pair</source>
        <extracomment>The review key (F2), two players: player 2&apos;s pairs, e.g. &quot;Player 2 has 1 pair&quot;.</extracomment>
        <translation>
            <numerusform>el jugador 2 tiene %n pareja</numerusform>
            <numerusform>el jugador 2 tiene %n parejas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 has %n pairs</source>
        <translation>
            <numerusform>el jugador 2 tiene %n pareja</numerusform>
            <numerusform>el jugador 2 tiene %n parejas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n click</source>
        <extracomment>The review key (F2), one player: the clicks so far, &quot;1 click&quot;.</extracomment>
        <translation>
            <numerusform>%n clic</numerusform>
            <numerusform>%n clics</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clicks</source>
        <translation>
            <numerusform>%n clic</numerusform>
            <numerusform>%n clics</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pair found</source>
        <extracomment>The review key (F2), one player: the pairs found so far, &quot;1 pair found&quot;.</extracomment>
        <translation>
            <numerusform>%n pareja encontrada</numerusform>
            <numerusform>%n parejas encontradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs found</source>
        <translation>
            <numerusform>%n pareja encontrada</numerusform>
            <numerusform>%n parejas encontradas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, %n left.</source>
        <extracomment>The review key (F2), one player: %1 the clicks (&quot;12 clicks&quot;), %2 the pairs found (&quot;3 pairs found&quot;), %n the pairs still on the board.</extracomment>
        <translation>
            <numerusform>%1, %2, %n por encontrar.</numerusform>
            <numerusform>%1, %2, %n por encontrar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>The review key (F2), two players, once the game is over; the pairs follow.</extracomment>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>Player 1 to play</source>
        <extracomment>The review key (F2), two players: whose turn it is; the pairs follow.</extracomment>
        <translation>Turno del jugador 1</translation>
    </message>
    <message>
        <source>Player 2 to play</source>
        <extracomment>The review key (F2), two players: whose turn it is; the pairs follow.</extracomment>
        <translation>Turno del jugador 2</translation>
    </message>
    <message>
        <source>no clues yet</source>
        <extracomment>The review key (F2), two players: no clue to the hidden picture is uncovered yet.</extracomment>
        <translation>todavía no hay pistas</translation>
    </message>
    <message>
        <source>clues: %1</source>
        <translation>pistas: %1</translation>
    </message>
    <message>
        <source>%1; %2, %3; %4.</source>
        <extracomment>The review key (F2), two players, one sentence: %1 whose turn (&quot;Player 2 to play&quot; or &quot;Game over&quot;), %2 and %3 both players&apos; pairs (&quot;Player 1 has 3 pairs&quot;), %4 the clues (&quot;clues: an animal&quot;).</extracomment>
        <translation>%1; %2, %3; %4.</translation>
    </message>
</context>
<context>
    <name>Guess</name>
    <message>
        <source>Guess the picture</source>
        <extracomment>The guess box&apos;s name, read by screen readers (the box has no title bar).</extracomment>
        <translation>Adivina la imagen</translation>
    </message>
    <message>
        <source>Type in what the picture is:</source>
        <extracomment>Label over the guess&apos;s text box, 241x25 px, Liberation Sans bold 16 px, one line.</extracomment>
        <translation>¿Qué hay en la imagen?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button 113x33 px, Liberation Sans bold 13 px.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 113x33 px, Liberation Sans bold 13 px.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>HOW TO WIN</source>
        <extracomment>How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.</extracomment>
        <translation>CÓMO GANAR</translation>
    </message>
    <message>
        <source>Uncover the picture under the buttons and you win.  The fewer mouse clicks it takes to uncover the picture the better.</source>
        <extracomment>How to Play: the text under &quot;HOW TO WIN&quot;, wrapped in a label 377x41 px (3 lines), Liberation Sans bold 11 px.</extracomment>
        <translation>Descubre la imagen que hay bajo los botones y ganarás.  Cuantos menos clics de ratón necesites para descubrirla, mejor.</translation>
    </message>
    <message>
        <source>SINGLE PLAYER MODE</source>
        <extracomment>How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.</extracomment>
        <translation>UN JUGADOR</translation>
    </message>
    <message>
        <source>Click on a button with the left mouse button and a sound and animation will play.  Click on another button with the left mouse button and another sound and animation will play.  If the sounds and animations match the buttons will dissapear and a portion of the picture under the buttons will be displayed.</source>
        <extracomment>How to Play: the text under &quot;SINGLE PLAYER MODE&quot;, wrapped in a label 377x81 px (6 lines), Liberation Sans bold 11 px.</extracomment>
        <translation>Haz clic en un botón con el botón izquierdo del ratón y oirás un sonido y verás una animación.  Haz clic en otro botón con el botón izquierdo del ratón y oirás otro sonido y verás otra animación.  Si los sonidos y las animaciones coinciden, los botones desaparecen y se ve una parte de la imagen que hay debajo.</translation>
    </message>
    <message>
        <source>TWO PLAYER COMPETITION</source>
        <extracomment>How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.</extracomment>
        <translation>COMPETICIÓN PARA DOS JUGADORES</translation>
    </message>
    <message>
        <source>Each player takes turns picking sets of buttons. When a player finds a match they get another play.  If a player believes they know what the picture is under the buttons they may attempt a guess by clicking on the Guess button.  The player with the most matches once the picture is uncovered or the player that can guess what the picture is, is the winner.</source>
        <extracomment>How to Play: the text under &quot;TWO PLAYER COMPETITION&quot;, wrapped in a label 377x97 px (7 lines), Liberation Sans bold 11 px. &quot;Guess&quot; is the button&apos;s name (&quot;Guess?&quot;).</extracomment>
        <translation>Los jugadores eligen dos botones por turnos. Quien encuentra una pareja vuelve a jugar.  Si un jugador cree saber qué imagen hay bajo los botones, puede intentar adivinarla con el botón «¿Adivinar?».  Gana quien tenga más parejas cuando la imagen quede descubierta, o quien adivine la imagen.</translation>
    </message>
    <message>
        <source>Pairlet icon</source>
        <extracomment>Read by screen readers: the game&apos;s icon on the How to Play and About windows.</extracomment>
        <translation>Icono de Pairlet</translation>
    </message>
    <message>
        <source>HOW TO PLAY PAIRLET</source>
        <extracomment>Title of the How to Play window (481 px wide).</extracomment>
        <translation>CÓMO SE JUEGA A PAIRLET</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <extracomment>Button 437x29 px, Liberation Sans bold 11 px.</extracomment>
        <translation>Volver al juego</translation>
    </message>
</context>
<context>
    <name>Intro</name>
    <message>
        <source>WELCOME TO PAIRLET</source>
        <extracomment>Title of the opening window (337 px wide).</extracomment>
        <translation>BIENVENIDO A PAIRLET</translation>
    </message>
    <message>
        <source>PAIRLET</source>
        <extracomment>The game&apos;s name on the opening window, panel 273x25 px; kept as it is unless your script has no capitals.</extracomment>
        <translation>PAIRLET</translation>
    </message>
    <message>
        <source>A MultiMedia Game of Concentration</source>
        <extracomment>Under the game&apos;s name on the opening window, panel 273x25 px (inner room 269x21), Liberation Sans bold 11 px.</extracomment>
        <translation>Un juego de memoria multimedia</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <extracomment>Button 289x33 px, Liberation Sans bold 11 px.</extracomment>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>Pairlet<byte value="xd"/>Version 3.2</source>
        <extracomment>The opening window&apos;s title panel, 289x65 px: two lines, parted by the carriage return in the text; keep it.</extracomment>
        <translation>Pairlet<byte value="xd"/>Versión 3.2</translation>
    </message>
    <message>
        <source>Sounds-N-Pairlet runs best using 256 Colors or more</source>
        <extracomment>Message box on a screen of 16 colours or fewer.</extracomment>
        <translation>Sounds-N-Pairlet funciona mejor con 256 colores o más</translation>
    </message>
    <message>
        <source>SOUNDS-N-PAIRLET INFORMATION</source>
        <extracomment>Title of a message box.</extracomment>
        <translation>INFORMACIÓN DE SOUNDS-N-PAIRLET</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>Set %1: %n sounds, ready.</source>
        <extracomment>Said by the screen reader once a chosen set is loaded and dealt; %1 is the set&apos;s name, %n its number of different sounds.</extracomment>
        <translation>
            <numerusform>Colección %1: %n sonido, lista.</numerusform>
            <numerusform>Colección %1: %n sonidos, lista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The last line of the list of a set&apos;s problems; %n is how many more there are.</extracomment>
        <translation>
            <numerusform>y %n más</numerusform>
            <numerusform>y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>there is no file to write</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>no hay ningún archivo que escribir</translation>
    </message>
    <message>
        <source>the new file could not be read back</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>el archivo nuevo no se ha podido volver a leer</translation>
    </message>
    <message>
        <source>other copies of Pairlet kept replacing it</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>otras copias de Pairlet lo reemplazaban una y otra vez</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Player 1</source>
        <extracomment>Spoken: a player, put in the sentences below as %1.</extracomment>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>Spoken: a player, put in the sentences below as %1.</extracomment>
        <translation>Jugador 2</translation>
    </message>
    <message numerus="yes">
        <source>%n clicks.</source>
        <extracomment>Spoken after each click: the clicks so far.</extracomment>
        <translation>
            <numerusform>%n clic.</numerusform>
            <numerusform>%n clics.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n buttons.</source>
        <extracomment>Spoken as a board is dealt; %n is 12 or 48.</extracomment>
        <translation>
            <numerusform>Nueva partida, %n botón.</numerusform>
            <numerusform>Nueva partida, %n botones.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <extracomment>Spoken: whose turn it is; %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>Turno de %1.</translation>
    </message>
    <message>
        <source>Face up.</source>
        <extracomment>Spoken: a first button of two turned face up.</extracomment>
        <translation>Boca arriba.</translation>
    </message>
    <message numerus="yes">
        <source>Match! All %n pairs found.</source>
        <extracomment>Spoken: the last pair is found; %n is 6 or 24.</extracomment>
        <translation>
            <numerusform>¡Pareja! %n pareja encontrada, era la última.</numerusform>
            <numerusform>¡Pareja! Encontradas todas las %n parejas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Match! %n pairs found, %1 left.</source>
        <extracomment>Spoken: a pair is found; %n is the pairs found so far, %1 the pairs still hidden.</extracomment>
        <translation>
            <numerusform>¡Pareja! %n pareja encontrada, %1 por encontrar.</numerusform>
            <numerusform>¡Pareja! %n parejas encontradas, %1 por encontrar.</numerusform>
        </translation>
    </message>
    <message>
        <source>No match.</source>
        <extracomment>Spoken: the two buttons turned up do not match.</extracomment>
        <translation>No son pareja.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n pairs.</source>
        <extracomment>Spoken in a two-player game: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;, %n the pairs they found.</extracomment>
        <translation>
            <numerusform>%1 tiene %n pareja.</numerusform>
            <numerusform>%1 tiene %n parejas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won in %n clicks!</source>
        <extracomment>Spoken: a one-player game is won; %n is the clicks it took.</extracomment>
        <translation>
            <numerusform>¡Has ganado con %n clic!</numerusform>
            <numerusform>¡Has ganado con %n clics!</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 guessed right!</source>
        <extracomment>Spoken: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>¡%1 ha acertado!</translation>
    </message>
    <message>
        <source>%1 guessed wrong.</source>
        <extracomment>Spoken: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>%1 no ha acertado.</translation>
    </message>
    <message>
        <source>Game over: Player 1 wins.</source>
        <extracomment>Spoken: the end of a two-player game.</extracomment>
        <translation>Fin de la partida: gana el jugador 1.</translation>
    </message>
    <message>
        <source>Game over: Player 2 wins.</source>
        <extracomment>Spoken: the end of a two-player game.</extracomment>
        <translation>Fin de la partida: gana el jugador 2.</translation>
    </message>
    <message>
        <source>Game over: a tie.</source>
        <extracomment>Spoken: the end of a two-player game, both players with as many pairs.</extracomment>
        <translation>Fin de la partida: empate.</translation>
    </message>
    <message>
        <source>Two-player competition.</source>
        <extracomment>Spoken: the mode chosen in the Options menu.</extracomment>
        <translation>Competición para dos jugadores.</translation>
    </message>
    <message>
        <source>One player.</source>
        <extracomment>Spoken: the mode chosen in the Options menu.</extracomment>
        <translation>Un jugador.</translation>
    </message>
    <message numerus="yes">
        <source>New champion: number %1 of 10, %n clicks.</source>
        <extracomment>Spoken: a name is filed in the champions&apos; table; %1 is its place (1 to 10), %n the clicks.</extracomment>
        <translation>
            <numerusform>Nuevo campeón: puesto %1 de 10, %n clic.</numerusform>
            <numerusform>Nuevo campeón: puesto %1 de 10, %n clics.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clue: %1.</source>
        <extracomment>Spoken: a clue to the hidden picture; %1 is the clue&apos;s words.</extracomment>
        <translation>Pista: %1.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <extracomment>Write &quot;RTL&quot; in a language written from right to left (Arabic), &quot;LTR&quot; in any other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>face up</source>
        <extracomment>Read with a board button: its sound&apos;s face is turned up.</extracomment>
        <translation>boca arriba</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>Read with a board button: its face is turned down.</extracomment>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>Button %1, row %2, column %3</source>
        <extracomment>A board button&apos;s name: %1 is its number along the rows, %2 its row (from the top), %3 its column (from the left).</extracomment>
        <translation>Botón %1, fila %2, columna %3</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <extracomment>The name of the picture under the buttons.</extracomment>
        <translation>Imagen oculta</translation>
    </message>
    <message>
        <source>Button %1</source>
        <extracomment>The name of a board button not on the board now; %1 is its number.</extracomment>
        <translation>Botón %1</translation>
    </message>
    <message>
        <source>Clues: %1</source>
        <extracomment>The picture&apos;s description: %1 is the clues read so far, each after the other with the separator below.</extracomment>
        <translation>Pistas: %1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>What stands between two clues in &quot;Clues: %1&quot;.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1, tie</source>
        <extracomment>A player&apos;s panel&apos;s name once a game ends level; %1 is the panel&apos;s caption (&quot;Player No.1&quot;).</extracomment>
        <translation>%1, empate</translation>
    </message>
    <message>
        <source>%1, winner</source>
        <extracomment>The winner&apos;s panel&apos;s name; %1 is the panel&apos;s caption (&quot;Player No.1&quot;).</extracomment>
        <translation>%1, ganador</translation>
    </message>
    <message>
        <source>%1, to play</source>
        <extracomment>The panel&apos;s name of the player whose turn it is; %1 is the panel&apos;s caption (&quot;Player No.1&quot;).</extracomment>
        <translation>%1, le toca</translation>
    </message>
    <message>
        <source>matches of Player No.1</source>
        <extracomment>The description of the left count panel in a two-player game, which shows a bare number.</extracomment>
        <translation>parejas del jugador 1</translation>
    </message>
    <message>
        <source>matches of Player No.2</source>
        <extracomment>The description of the right count panel in a two-player game, which shows a bare number.</extracomment>
        <translation>parejas del jugador 2</translation>
    </message>
</context>
<context>
    <name>SetChooser</name>
    <message>
        <source>CHOOSE A SET</source>
        <extracomment>Title of the window that picks the set of sounds and pictures played.</extracomment>
        <translation>ELIGE UNA COLECCIÓN</translation>
    </message>
    <message>
        <source>&amp;Sets of sounds and pictures:</source>
        <extracomment>Above the list of sets in the set window; &amp; marks the access key.</extracomment>
        <translation>&amp;Colecciones de sonidos e imágenes:</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>The screen reader&apos;s name of the list of sets.</extracomment>
        <translation>Colecciones</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The set window&apos;s button that plays the selected set.</extracomment>
        <translation>Jugar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The set window&apos;s button that closes it without a change.</extracomment>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>SetSounds</name>
    <message>
        <source>cannot be opened</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: the file could not be opened.</extracomment>
        <translation>no se puede abrir</translation>
    </message>
    <message>
        <source>is empty</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>cannot be decoded (not a sound file)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: it is not in a format the game reads.</extracomment>
        <translation>no se puede descodificar (no es un archivo de sonido)</translation>
    </message>
    <message>
        <source>has no channels</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>no tiene canales</translation>
    </message>
    <message>
        <source>has too many channels</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>tiene demasiados canales</translation>
    </message>
    <message>
        <source>has an impossible sample rate</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: its sample rate is not a real one.</extracomment>
        <translation>tiene una frecuencia de muestreo imposible</translation>
    </message>
    <message>
        <source>is longer than an hour</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>dura más de una hora</translation>
    </message>
    <message>
        <source>holds no sound (it may be truncated)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: the file holds no samples (or is cut short).</extracomment>
        <translation>no contiene sonido (puede que esté cortado)</translation>
    </message>
    <message>
        <source>is silent</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>está en silencio</translation>
    </message>
    <message>
        <source>was not read (the loading was stopped)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: the player stopped the loading.</extracomment>
        <translation>no se ha leído (se detuvo la carga)</translation>
    </message>
    <message>
        <source>cannot be read (not enough memory)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>no se puede leer (no hay memoria suficiente)</translation>
    </message>
    <message>
        <source>cannot be decoded (%1 is not installed)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded; %1 is a library&apos;s file name, e.g. libsndfile.so.1.</extracomment>
        <translation>no se puede descodificar (%1 no está instalado)</translation>
    </message>
</context>
<context>
    <name>Sets</name>
    <message>
        <source>The set %1 cannot be played: the folder cannot be read.</source>
        <extracomment>A message when the set named on the command line or chosen before cannot be read; %1 is its folder and why.</extracomment>
        <translation>No se puede jugar con la colección %1: la carpeta no se puede leer.</translation>
    </message>
    <message>
        <source>The set %1 cannot be played: it holds no sound files.</source>
        <extracomment>A message; %1 is the set&apos;s folder.</extracomment>
        <translation>No se puede jugar con la colección %1: no contiene archivos de sonido.</translation>
    </message>
    <message>
        <source>There is no set named %1: the game&apos;s own sounds are played.</source>
        <extracomment>A message when no set has this name; %1 is the name given.</extracomment>
        <translation>No hay ninguna colección llamada %1: se juega con los sonidos del juego.</translation>
    </message>
    <message numerus="yes">
        <source>%n sound files</source>
        <extracomment>In the set window: how many sound files a set holds.</extracomment>
        <translation>
            <numerusform>%n archivo de sonido</numerusform>
            <numerusform>%n archivos de sonido</numerusform>
        </translation>
    </message>
    <message>
        <source>Boards: 12 and 48 buttons.</source>
        <extracomment>In the set window: the set can deal both boards.</extracomment>
        <translation>Tableros: 12 y 48 botones.</translation>
    </message>
    <message>
        <source>Boards: 12 buttons (48 need 24 different sounds).</source>
        <extracomment>In the set window: the set can deal only the small board.</extracomment>
        <translation>Tableros: 12 botones (48 necesitan 24 sonidos distintos).</translation>
    </message>
    <message>
        <source>Boards: none (12 buttons need 6 different sounds).</source>
        <extracomment>In the set window: the set cannot deal any board.</extracomment>
        <translation>Tableros: ninguno (12 botones necesitan 6 sonidos distintos).</translation>
    </message>
    <message numerus="yes">
        <source>The set %1 has %n different sounds: a board of %2 buttons needs %3.</source>
        <extracomment>A message; %1 is the set&apos;s name, %n its number of different sounds, %2 the buttons of the board and %3 the sounds that board needs.</extracomment>
        <translation>
            <numerusform>La colección %1 tiene %n sonido distinto: un tablero de %2 botones necesita %3.</numerusform>
            <numerusform>La colección %1 tiene %n sonidos distintos: un tablero de %2 botones necesita %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be played</source>
        <extracomment>Follows a sound file&apos;s name in the list of what a set left out.</extracomment>
        <translation>no se puede reproducir</translation>
    </message>
    <message numerus="yes">
        <source>, %n pictures</source>
        <extracomment>In the set window, after the sound files: how many pictures a set holds.</extracomment>
        <translation>
            <numerusform>, %n imagen</numerusform>
            <numerusform>, %n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 line %2: the line is longer than %3 characters</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the most characters a line may have.</extracomment>
        <translation>%1 línea %2: la línea tiene más de %3 caracteres</translation>
    </message>
    <message>
        <source>%1 line %2: the line is not UTF-8 text</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 línea %2: la línea no es texto UTF-8</translation>
    </message>
    <message>
        <source>%1 line %2: the line holds a control character</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 línea %2: la línea contiene un carácter de control</translation>
    </message>
    <message>
        <source>%1 line %2: a section&apos;s name must end with &apos;]&apos;</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number. &quot;]&quot; is written in the file as it is.</extracomment>
        <translation>%1 línea %2: el nombre de una sección debe terminar en «]»</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a picture&apos;s file name</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the name written after &quot;picture&quot;.</extracomment>
        <translation>%1 línea %2: «%3» no es un nombre de archivo de imagen</translation>
    </message>
    <message>
        <source>%1 line %2: more than %3 pictures</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the most pictures a set may describe.</extracomment>
        <translation>%1 línea %2: más de %3 imágenes</translation>
    </message>
    <message>
        <source>%1 line %2: unknown section [%3] (known: [set], [picture FILE])</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the section&apos;s name as written. The bracketed names are written in the file as they are.</extracomment>
        <translation>%1 línea %2: sección [%3] desconocida (conocidas: [set], [picture FILE])</translation>
    </message>
    <message>
        <source>%1 line %2: expected key=value</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number. &quot;key=value&quot; is how a line of the file is written.</extracomment>
        <translation>%1 línea %2: se esperaba key=value</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot;: a language is written key[de]</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key as written. &quot;key[de]&quot; is written in the file as it is.</extracomment>
        <translation>%1 línea %2: «%3»: una lengua se escribe key[de]</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; comes before any [set] or [picture FILE] section</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. The bracketed names are written in the file as they are.</extracomment>
        <translation>%1 línea %2: «%3» va antes de cualquier sección [set] o [picture FILE]</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; has no value</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key.</extracomment>
        <translation>%1 línea %2: «%3» no tiene valor</translation>
    </message>
    <message>
        <source>%1 line %2: the set is named twice; the first name is kept</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 línea %2: la colección tiene dos nombres; se queda el primero</translation>
    </message>
    <message>
        <source>%1 line %2: unknown key &quot;%3&quot; in [set] (known: name, author, licence)</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. &quot;[set]&quot; and the known keys are written in the file as they are.</extracomment>
        <translation>%1 línea %2: clave «%3» desconocida en [set] (conocidas: name, author, licence)</translation>
    </message>
    <message>
        <source>%1 line %2: unknown key &quot;%3&quot; in a picture (known: answer, clue)</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. The known keys are written in the file as they are.</extracomment>
        <translation>%1 línea %2: clave «%3» desconocida en una imagen (conocidas: answer, clue)</translation>
    </message>
    <message>
        <source>%1 line %2: more than %3 of &quot;%4&quot; for one picture</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 how many a picture may have, %4 the key (&quot;answer&quot; or &quot;clue&quot;).</extracomment>
        <translation>%1 línea %2: más de %3 «%4» para una imagen</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines could not be read</source>
        <extracomment>The last line of the list of a set.ini&apos;s problems; %1 is the file (set.ini), %n how many more lines.</extracomment>
        <translation>
            <numerusform>%1: no se ha podido leer %n línea más</numerusform>
            <numerusform>%1: no se han podido leer %n líneas más</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: is larger than %2 KiB and was not read</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 its largest size in KiB.</extracomment>
        <translation>%1: ocupa más de %2 KiB y no se ha leído</translation>
    </message>
    <message>
        <source>%1: %2; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 why it cannot be read (the system&apos;s words).</extracomment>
        <translation>%1: %2; la colección se lee sin él</translation>
    </message>
    <message>
        <source>%1: not a regular file; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini).</extracomment>
        <translation>%1: no es un archivo normal; la colección se lee sin él</translation>
    </message>
    <message>
        <source>%1: is larger than %2 KiB; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 its largest size in KiB.</extracomment>
        <translation>%1: ocupa más de %2 KiB; la colección se lee sin él</translation>
    </message>
    <message>
        <source>%1: [picture %2] names no picture of the set</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the picture it describes, which is not in the set&apos;s folder. &quot;[picture ...]&quot; is written in the file as it is.</extracomment>
        <translation>%1: [picture %2] no nombra ninguna imagen de la colección</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is a file of the set, %2 why it cannot be read (the system&apos;s words).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: is larger than %2 MiB and was left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is a sound file or picture of the set, %2 the largest size of such a file in MiB.</extracomment>
        <translation>%1: ocupa más de %2 MiB y se ha dejado fuera</translation>
    </message>
    <message>
        <source>%1: more than %2 sound files; the rest were left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the set&apos;s folder, %2 the most sound files a set may have.</extracomment>
        <translation>%1: más de %2 archivos de sonido; el resto se ha dejado fuera</translation>
    </message>
    <message>
        <source>%1: more than %2 pictures; the rest were left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the set&apos;s folder, %2 the most pictures a set may have.</extracomment>
        <translation>%1: más de %2 imágenes; el resto se ha dejado fuera</translation>
    </message>
</context>
<context>
    <name>pairlet::ChampDialog</name>
    <message>
        <source>New champion</source>
        <extracomment>The name box&apos;s name, read by screen readers (the box has no title bar).</extracomment>
        <translation>Nuevo campeón</translation>
    </message>
    <message>
        <source>You are a Champion!! Enter Your Name</source>
        <extracomment>Label 169x33 px, two centred lines at most, Liberation Sans bold 13 px.</extracomment>
        <translation>¡¡Eres un campeón!! Escribe tu nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 217x25 px, Liberation Sans bold 11 px.</extracomment>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please type in your name</source>
        <extracomment>Message box: the champion&apos;s name is empty.</extracomment>
        <translation>Escribe tu nombre, por favor</translation>
    </message>
    <message>
        <source>No Name</source>
        <extracomment>Title of the message box: the champion&apos;s name is empty.</extracomment>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Please use less than 17 characters</source>
        <extracomment>Message box: the champion&apos;s name is over 16 characters.</extracomment>
        <translation>Usa menos de 17 caracteres, por favor</translation>
    </message>
    <message>
        <source>Name To Long</source>
        <extracomment>Title of the message box: the name is too long (spelled &quot;To&quot; in English, kept).</extracomment>
        <translation>Nombre demasiado largo</translation>
    </message>
    <message>
        <source>Please do not use a comma in your name</source>
        <extracomment>Message box: the champion&apos;s name has a comma, which the champions&apos; file cannot keep.</extracomment>
        <translation>No uses comas en tu nombre, por favor</translation>
    </message>
    <message>
        <source>Don&apos;t Use Commas</source>
        <extracomment>Title of the message box: the name has a comma.</extracomment>
        <translation>Sin comas</translation>
    </message>
</context>
<context>
    <name>pairlet::ChampionsGrid</name>
    <message>
        <source>Rank</source>
        <extracomment>Read by screen readers: the champions&apos; table&apos;s first column, the places 1 to 10.</extracomment>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Read by screen readers: a row of the champions&apos; table; %1 is the place, %2 the name, %3 the score.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, new</source>
        <extracomment>Read by screen readers: the row just filed; %1 is the row as above.</extracomment>
        <translation>%1, nuevo</translation>
    </message>
    <message>
        <source>Champions</source>
        <extracomment>Read by screen readers: the champions&apos; table&apos;s name.</extracomment>
        <translation>Cuadro de campeones</translation>
    </message>
    <message>
        <source>new champion</source>
        <extracomment>The champions table: read after each cell of the row the game just filed, as the arrow keys walk to it.</extracomment>
        <translation>nuevo campeón</translation>
    </message>
</context>
<context>
    <name>pairlet::MainWindow</name>
    <message>
        <source>PAIRLET</source>
        <extracomment>The main window&apos;s title: the game&apos;s name, kept as it is unless your script has no capitals.</extracomment>
        <translation>PAIRLET</translation>
    </message>
    <message>
        <source>New Game</source>
        <extracomment>Top-left button, 126x49 px in a two-player game, Liberation Sans bold 11 px, one line.</extracomment>
        <translation>Nueva partida</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Middle button of a two-player game, 88x49 px, Liberation Sans bold 11 px, one line.</extracomment>
        <translation>¿Adivinar?</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <extracomment>Top-right button: ends the game. 126x49 px in a two-player game, Liberation Sans bold 11 px, one line.</extracomment>
        <translation>Adiós</translation>
    </message>
    <message>
        <source>Player No.1</source>
        <extracomment>Panel of the first player in a two-player game, 65x41 px (inner room 57x33), Liberation Sans bold 11 px, wraps.</extracomment>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player No.2</source>
        <extracomment>Panel of the second player in a two-player game, 65x41 px (inner room 57x33), Liberation Sans bold 11 px, wraps.</extracomment>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar title; &amp; marks the access key (Alt+letter).</extracomment>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>File menu item; &amp; marks the access key.</extracomment>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu item; &amp; marks the access key.</extracomment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;0ptions</source>
        <extracomment>Menu bar title, written with a zero in English (its access key is Alt+0); &amp; marks the access key.</extracomment>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Car&amp;toons</source>
        <extracomment>Options menu item: the picture library of drawings; &amp; marks the access key.</extracomment>
        <translation>&amp;Dibujos</translation>
    </message>
    <message>
        <source>&amp;Photographs</source>
        <extracomment>Options menu item: the picture library of photographs; &amp; marks the access key.</extracomment>
        <translation>&amp;Fotografías</translation>
    </message>
    <message>
        <source>&amp;12-Buttons (4 x 3)</source>
        <extracomment>Options menu item: the small board, 4 columns by 3 rows; &amp; marks the access key.</extracomment>
        <translation>&amp;12 botones (4 x 3)</translation>
    </message>
    <message>
        <source>&amp;48-Buttons (8 x 6)</source>
        <extracomment>Options menu item: the large board, 8 columns by 6 rows; &amp; marks the access key.</extracomment>
        <translation>&amp;48 botones (8 x 6)</translation>
    </message>
    <message>
        <source>&amp;2-Player Competition</source>
        <extracomment>Options menu item: two players take turns; &amp; marks the access key.</extracomment>
        <translation>Co&amp;mpetición para dos jugadores</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <extracomment>Options menu item: shows the champions&apos; table; &amp; marks the access key.</extracomment>
        <translation>&amp;Cuadro de campeones</translation>
    </message>
    <message>
        <source>&amp;Reset High Scores</source>
        <extracomment>Options menu item: empties the champions&apos; table; &amp; marks the access key.</extracomment>
        <translation>&amp;Vaciar el cuadro de campeones</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <extracomment>Menu bar title; &amp; marks the access key.</extracomment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Info menu item; &amp; marks the access key.</extracomment>
        <translation>&amp;Acerca de Pairlet</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <extracomment>Info menu item; &amp; marks the access key.</extracomment>
        <translation>&amp;Cómo se juega</translation>
    </message>
    <message>
        <source>PAIRLET INFORMATION</source>
        <extracomment>Title of a message box.</extracomment>
        <translation>INFORMACIÓN DE PAIRLET</translation>
    </message>
    <message>
        <source>Make sure the PAIRLET.INI file is in the same directory as the PAIRLET.EXE file.</source>
        <extracomment>Message box: the settings file is missing; the file names stay as they are.</extracomment>
        <translation>Asegúrate de que el archivo PAIRLET.INI está en la misma carpeta que el archivo PAIRLET.EXE.</translation>
    </message>
    <message>
        <source>The champions are kept in %1: %2 can be changed by other users.</source>
        <extracomment>Message box at start-up: %1 is the champions&apos; file, %2 the folder other users may change.</extracomment>
        <translation>El cuadro de campeones se guarda en %1: otros usuarios pueden cambiar %2.</translation>
    </message>
    <message>
        <source>Pairlet cannot start: these files are missing from %1

%2</source>
        <extracomment>Message box: %1 is the data folder, %2 the missing files&apos; names, between them the separator below.</extracomment>
        <translation>Pairlet no puede arrancar: faltan estos archivos en %1

%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>The champions and settings could not be saved to %1:
%2</source>
        <extracomment>Message box: %1 is the settings file, %2 the reason (e.g. &quot;Permission denied&quot;).</extracomment>
        <translation>No se han podido guardar el cuadro de campeones ni la configuración en %1:
%2</translation>
    </message>
    <message>
        <source>The champions and settings could not be saved: there is no home folder (HOME is not set).</source>
        <extracomment>Message box: HOME is the environment variable, kept as it is.</extracomment>
        <translation>No se han podido guardar el cuadro de campeones ni la configuración: no hay carpeta personal (HOME no está definida).</translation>
    </message>
    <message>
        <source>The champions could not be reset in %1:
%2</source>
        <extracomment>Message box: %1 is the settings file, %2 the reason (e.g. &quot;Permission denied&quot;).</extracomment>
        <translation>No se ha podido vaciar el cuadro de campeones en %1:
%2</translation>
    </message>
    <message>
        <source>The champions could not be reset: there is no home folder (HOME is not set).</source>
        <extracomment>Message box: HOME is the environment variable, kept as it is.</extracomment>
        <translation>No se ha podido vaciar el cuadro de campeones: no hay carpeta personal (HOME no está definida).</translation>
    </message>
    <message>
        <source>Clicks: %1</source>
        <extracomment>Bottom-left panel of a one-player game, 169x41 px (inner room 161x33), Liberation Sans bold 11 px; %1 is the count.</extracomment>
        <translation>Clics: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <extracomment>Bottom-right panel of a one-player game, 169x41 px (inner room 161x33), Liberation Sans bold 11 px; %1 is the count.</extracomment>
        <translation>Parejas: %1</translation>
    </message>
    <message>
        <source>S&amp;et...</source>
        <extracomment>The last item of the 0ptions menu: opens the window that picks the set of sounds and pictures; &amp; marks its access key (no other 0ptions item uses E).</extracomment>
        <translation>C&amp;olección...</translation>
    </message>
    <message>
        <source>Sound P&amp;ositions</source>
        <extracomment>0ptions menu item: each board button&apos;s sound heard from its column&apos;s place, left to right.</extracomment>
        <translation>&amp;Posición de los sonidos</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be reset: there is no home folder.</source>
        <translation>No se ha podido vaciar el cuadro de campeones de la colección: no hay carpeta personal.</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be reset in %1:
%2</source>
        <extracomment>A message; %1 is the file of the set&apos;s champions, %2 why it could not be written.</extracomment>
        <translation>No se ha podido vaciar el cuadro de campeones de la colección en %1:
%2</translation>
    </message>
    <message>
        <source>Sound positions on</source>
        <extracomment>Spoken by the screen reader as the Sound Positions item is ticked.</extracomment>
        <translation>Posición de los sonidos activada</translation>
    </message>
    <message>
        <source>Sound positions off</source>
        <translation>Posición de los sonidos desactivada</translation>
    </message>
    <message>
        <source>The sound positions could not be remembered in %1:
%2</source>
        <extracomment>A message box: the sound positions choice could not be written; %1 the file, %2 why.</extracomment>
        <translation>No se ha podido guardar la posición de los sonidos en %1:
%2</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the board has no picture.</source>
        <extracomment>A message; %1 is the picture&apos;s file.</extracomment>
        <translation>No se puede leer la imagen %1: el tablero no tiene imagen.</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be saved: there is no home folder.</source>
        <translation>No se ha podido guardar el cuadro de campeones de la colección: no hay carpeta personal.</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be saved to %1:
%2</source>
        <extracomment>A message; %1 is the file of the set&apos;s champions, %2 why it could not be written.</extracomment>
        <translation>No se ha podido guardar el cuadro de campeones de la colección en %1:
%2</translation>
    </message>
    <message>
        <source>The folder of the set %1 is gone (%2): the game&apos;s own set is played again.</source>
        <extracomment>A message; %1 is the set&apos;s name and %2 its folder.</extracomment>
        <translation>La carpeta de la colección %1 ha desaparecido (%2): se vuelve a jugar con la colección del juego.</translation>
    </message>
    <message>
        <source>The game&apos;s own set is played again.</source>
        <extracomment>Follows the message that a set has too few sounds for the board chosen.</extracomment>
        <translation>Se vuelve a jugar con la colección del juego.</translation>
    </message>
    <message>
        <source>The game&apos;s own set</source>
        <extracomment>The first row of the set window: the game&apos;s own sounds and pictures.</extracomment>
        <translation>La colección del juego</translation>
    </message>
    <message>
        <source>24 sounds, 24 pictures. Boards: 12 and 48 buttons.</source>
        <translation>24 sonidos, 24 imágenes. Tableros: 12 y 48 botones.</translation>
    </message>
    <message>
        <source>The set&apos;s folder %1 is gone.</source>
        <extracomment>A message; %1 is the set&apos;s folder.</extracomment>
        <translation>La carpeta %1 de la colección ha desaparecido.</translation>
    </message>
    <message>
        <source>Loading the set %1...</source>
        <extracomment>The progress window while a set&apos;s sounds are read; %1 is the set&apos;s name.</extracomment>
        <translation>Cargando la colección %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The progress window&apos;s button that stops loading a set; the game&apos;s set so far stays.</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Some of the set %1 was left out:

%2</source>
        <extracomment>A message; %1 is the set&apos;s name, then one line a file left out and why.</extracomment>
        <translation>Se ha dejado fuera parte de la colección %1:

%2</translation>
    </message>
    <message>
        <source>%1: cannot be read; this set&apos;s champions are not kept</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file of the set&apos;s champions.</extracomment>
        <translation>%1: no se puede leer; el cuadro de campeones de esta colección no se guarda</translation>
    </message>
</context>
<context>
    <name>pairlet::TopTenDialog</name>
    <message>
        <source>PAIRLET CHAMPS</source>
        <extracomment>Title of the champions&apos; table window (257 px wide).</extracomment>
        <translation>CAMPEONES DE PAIRLET</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column header 121x17 px, Liberation Sans bold 11 px.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column header 121x17 px, Liberation Sans bold 11 px.</extracomment>
        <translation>Clics</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 241x29 px, Liberation Sans bold 11 px.</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
