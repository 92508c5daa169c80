<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>ABOUT PAIRLET</source>
        <extracomment>Title of the About window (234 px wide).</extracomment>
        <translation>ÜBER PAIRLET</translation>
    </message>
    <message>
        <source>PAIRLET</source>
        <extracomment>About: the game&apos;s name, label 161x17 px, Liberation Sans bold 16 px; kept as it is unless your script has no capitals.</extracomment>
        <translation>PAIRLET</translation>
    </message>
    <message>
        <source>Version 5.0</source>
        <extracomment>About: label 161x17 px, Liberation Sans bold 13 px.</extracomment>
        <translation>Version 5.0</translation>
    </message>
    <message>
        <source>A MultiMedia Game of Concentration</source>
        <extracomment>About: label 161x25 px (two lines at most), Liberation Sans bold 11 px.</extracomment>
        <translation>Ein Multimedia-Gedächtnisspiel</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 105x33 px, Liberation Sans bold 11 px.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pairlet [--help | --version]</source>
        <extracomment>pairlet --help and a wrong argument: the usage line. Keep &quot;pairlet&quot;, &quot;--help&quot; and &quot;--version&quot; as they are.</extracomment>
        <translation>Aufruf: pairlet [--help | --version]</translation>
    </message>
    <message>
        <source>Pairlet is a memory game played by ear: find the buttons whose sounds match
and uncover the hidden picture. Start it without arguments to play.</source>
        <extracomment>pairlet --help, printed in a terminal: keep the line break and lines under 80 characters.</extracomment>
        <translation>Pairlet ist ein Gedächtnisspiel nach Gehör: Finde die Knöpfe, deren Klänge
zusammenpassen, und decke das verborgene Bild auf. Starte es ohne Argumente.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <extracomment>pairlet --help: what --help does; the column starts after &quot; --version &quot;.</extracomment>
        <translation>diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>pairlet --help: what --version does.</extracomment>
        <translation>die Version anzeigen und beenden</translation>
    </message>
    <message>
        <source>  --set NAME-OR-FOLDER
             play a set of your own sounds and pictures: a set&apos;s name or
             folder (see &quot;Make your own set&quot; in the README)
</source>
        <extracomment>pairlet --help: what --set does, aligned with the lines above; keep &quot;--set NAME-OR-FOLDER&quot; and the README&apos;s section title &quot;Make your own set&quot; as they are, and lines under 80 characters.</extracomment>
        <translation>  --set NAME-OR-FOLDER
             ein Set eigener Klänge und Bilder spielen: Name oder Ordner
             des Sets (siehe „Make your own set“ in der README)
</translation>
    </message>
</context>
<context>
    <name>GameNarrator</name>
    <message numerus="yes">
        <source>Player 1 has %n pair</source>
        <extracomment>The review key (F2), two players: player 1&apos;s pairs, e.g. &quot;Player 1 has 1 pair&quot;.</extracomment>
        <translation>
            <numerusform>Spieler 1 hat %n Paar</numerusform>
            <numerusform>Spieler 1 hat %n Paare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 1 has %n pairs</source>
        <translation>
            <numerusform>Spieler 1 hat %n Paar</numerusform>
            <numerusform>Spieler 1 hat %n Paare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 has %n pair</source>
        <extracomment>The review key (F2), two players: player 2&apos;s pairs, e.g. &quot;Player 2 has 1 pair&quot;.</extracomment>
        <translation>
            <numerusform>Spieler 2 hat %n Paar</numerusform>
            <numerusform>Spieler 2 hat %n Paare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 has %n pairs</source>
        <translation>
            <numerusform>Spieler 2 hat %n Paar</numerusform>
            <numerusform>Spieler 2 hat %n Paare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n click</source>
        <extracomment>The review key (F2), one player: the clicks so far, &quot;1 click&quot;.</extracomment>
        <translation>
            <numerusform>%n Klick</numerusform>
            <numerusform>%n Klicks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clicks</source>
        <translation>
            <numerusform>%n Klick</numerusform>
            <numerusform>%n Klicks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pair found</source>
        <extracomment>The review key (F2), one player: the pairs found so far, &quot;1 pair found&quot;.</extracomment>
        <translation>
            <numerusform>%n Paar gefunden</numerusform>
            <numerusform>%n Paare gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs found</source>
        <translation>
            <numerusform>%n Paar gefunden</numerusform>
            <numerusform>%n Paare gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, %n left.</source>
        <extracomment>The review key (F2), one player: %1 the clicks (&quot;12 clicks&quot;), %2 the pairs found (&quot;3 pairs found&quot;), %n the pairs still on the board.</extracomment>
        <translation>
            <numerusform>%1, %2, noch %n übrig.</numerusform>
            <numerusform>%1, %2, noch %n übrig.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>The review key (F2), two players, once the game is over; the pairs follow.</extracomment>
        <translation>Spielende</translation>
    </message>
    <message>
        <source>Player 1 to play</source>
        <extracomment>The review key (F2), two players: whose turn it is; the pairs follow.</extracomment>
        <translation>Spieler 1 ist dran</translation>
    </message>
    <message>
        <source>Player 2 to play</source>
        <extracomment>The review key (F2), two players: whose turn it is; the pairs follow.</extracomment>
        <translation>Spieler 2 ist dran</translation>
    </message>
    <message>
        <source>no clues yet</source>
        <extracomment>The review key (F2), two players: no clue to the hidden picture is uncovered yet.</extracomment>
        <translation>noch keine Hinweise</translation>
    </message>
    <message>
        <source>clues: %1</source>
        <translation>Hinweise: %1</translation>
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
        <translation>Rate das Bild</translation>
    </message>
    <message>
        <source>Type in what the picture is:</source>
        <extracomment>Label over the guess&apos;s text box, 241x25 px, Liberation Sans bold 16 px, one line.</extracomment>
        <translation>Was zeigt das Bild?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button 113x33 px, Liberation Sans bold 13 px.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 113x33 px, Liberation Sans bold 13 px.</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>HOW TO WIN</source>
        <extracomment>How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.</extracomment>
        <translation>SO GEWINNST DU</translation>
    </message>
    <message>
        <source>Uncover the picture under the buttons and you win.  The fewer mouse clicks it takes to uncover the picture the better.</source>
        <extracomment>How to Play: the text under &quot;HOW TO WIN&quot;, wrapped in a label 377x41 px (3 lines), Liberation Sans bold 11 px.</extracomment>
        <translation>Deck das Bild unter den Knöpfen auf, dann hast du gewonnen.  Je weniger Mausklicks du dafür brauchst, desto besser.</translation>
    </message>
    <message>
        <source>SINGLE PLAYER MODE</source>
        <extracomment>How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.</extracomment>
        <translation>EIN SPIELER</translation>
    </message>
    <message>
        <source>Click on a button with the left mouse button and a sound and animation will play.  Click on another button with the left mouse button and another sound and animation will play.  If the sounds and animations match the buttons will dissapear and a portion of the picture under the buttons will be displayed.</source>
        <extracomment>How to Play: the text under &quot;SINGLE PLAYER MODE&quot;, wrapped in a label 377x81 px (6 lines), Liberation Sans bold 11 px.</extracomment>
        <translation>Klicke mit der linken Maustaste auf einen Knopf: Du hörst einen Klang und siehst eine Animation.  Klicke mit der linken Maustaste auf einen zweiten Knopf: Wieder kommen ein Klang und eine Animation.  Passen die beiden zusammen, verschwinden die Knöpfe und ein Stück des Bildes darunter wird sichtbar.</translation>
    </message>
    <message>
        <source>TWO PLAYER COMPETITION</source>
        <extracomment>How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.</extracomment>
        <translation>WETTKAMPF FÜR ZWEI</translation>
    </message>
    <message>
        <source>Each player takes turns picking sets of buttons. When a player finds a match they get another play.  If a player believes they know what the picture is under the buttons they may attempt a guess by clicking on the Guess button.  The player with the most matches once the picture is uncovered or the player that can guess what the picture is, is the winner.</source>
        <extracomment>How to Play: the text under &quot;TWO PLAYER COMPETITION&quot;, wrapped in a label 377x97 px (7 lines), Liberation Sans bold 11 px. &quot;Guess&quot; is the button&apos;s name (&quot;Guess?&quot;).</extracomment>
        <translation>Die Spieler wählen abwechselnd je zwei Knöpfe. Wer ein Paar findet, ist gleich noch einmal dran.  Wer glaubt zu wissen, was das Bild unter den Knöpfen zeigt, kann mit dem Knopf „Raten?“ raten.  Es gewinnt, wer die meisten Paare hat, wenn das Bild aufgedeckt ist, oder wer das Bild richtig errät.</translation>
    </message>
    <message>
        <source>Pairlet icon</source>
        <extracomment>Read by screen readers: the game&apos;s icon on the How to Play and About windows.</extracomment>
        <translation>Pairlet-Symbol</translation>
    </message>
    <message>
        <source>HOW TO PLAY PAIRLET</source>
        <extracomment>Title of the How to Play window (481 px wide).</extracomment>
        <translation>SO SPIELST DU PAIRLET</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <extracomment>Button 437x29 px, Liberation Sans bold 11 px.</extracomment>
        <translation>Zurück zum Spiel</translation>
    </message>
</context>
<context>
    <name>Intro</name>
    <message>
        <source>WELCOME TO PAIRLET</source>
        <extracomment>Title of the opening window (337 px wide).</extracomment>
        <translation>WILLKOMMEN BEI PAIRLET</translation>
    </message>
    <message>
        <source>PAIRLET</source>
        <extracomment>The game&apos;s name on the opening window, panel 273x25 px; kept as it is unless your script has no capitals.</extracomment>
        <translation>PAIRLET</translation>
    </message>
    <message>
        <source>A MultiMedia Game of Concentration</source>
        <extracomment>Under the game&apos;s name on the opening window, panel 273x25 px (inner room 269x21), Liberation Sans bold 11 px.</extracomment>
        <translation>Ein Multimedia-Gedächtnisspiel</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <extracomment>Button 289x33 px, Liberation Sans bold 11 px.</extracomment>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>Pairlet<byte value="xd"/>Version 3.2</source>
        <extracomment>The opening window&apos;s title panel, 289x65 px: two lines, parted by the carriage return in the text; keep it.</extracomment>
        <translation>Pairlet<byte value="xd"/>Version 3.2</translation>
    </message>
    <message>
        <source>Sounds-N-Pairlet runs best using 256 Colors or more</source>
        <extracomment>Message box on a screen of 16 colours or fewer.</extracomment>
        <translation>Sounds-N-Pairlet läuft am besten mit 256 Farben oder mehr</translation>
    </message>
    <message>
        <source>SOUNDS-N-PAIRLET INFORMATION</source>
        <extracomment>Title of a message box.</extracomment>
        <translation>SOUNDS-N-PAIRLET: HINWEIS</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>Set %1: %n sounds, ready.</source>
        <extracomment>Said by the screen reader once a chosen set is loaded and dealt; %1 is the set&apos;s name, %n its number of different sounds.</extracomment>
        <translation>
            <numerusform>Set %1: %n Klang, bereit.</numerusform>
            <numerusform>Set %1: %n Klänge, bereit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The last line of the list of a set&apos;s problems; %n is how many more there are.</extracomment>
        <translation>
            <numerusform>und noch %n</numerusform>
            <numerusform>und noch %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>there is no file to write</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>es gibt keine Datei zum Schreiben</translation>
    </message>
    <message>
        <source>the new file could not be read back</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>die neue Datei ließ sich nicht wieder lesen</translation>
    </message>
    <message>
        <source>other copies of Pairlet kept replacing it</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>andere laufende Pairlet-Spiele haben sie immer wieder ersetzt</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Player 1</source>
        <extracomment>Spoken: a player, put in the sentences below as %1.</extracomment>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>Spoken: a player, put in the sentences below as %1.</extracomment>
        <translation>Spieler 2</translation>
    </message>
    <message numerus="yes">
        <source>%n clicks.</source>
        <extracomment>Spoken after each click: the clicks so far.</extracomment>
        <translation>
            <numerusform>%n Klick.</numerusform>
            <numerusform>%n Klicks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n buttons.</source>
        <extracomment>Spoken as a board is dealt; %n is 12 or 48.</extracomment>
        <translation>
            <numerusform>Neues Spiel, %n Knopf.</numerusform>
            <numerusform>Neues Spiel, %n Knöpfe.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <extracomment>Spoken: whose turn it is; %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>%1 ist dran.</translation>
    </message>
    <message>
        <source>Face up.</source>
        <extracomment>Spoken: a first button of two turned face up.</extracomment>
        <translation>Aufgedeckt.</translation>
    </message>
    <message numerus="yes">
        <source>Match! All %n pairs found.</source>
        <extracomment>Spoken: the last pair is found; %n is 6 or 24.</extracomment>
        <translation>
            <numerusform>Treffer! %n Paar gefunden, das war das letzte.</numerusform>
            <numerusform>Treffer! Alle %n Paare gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Match! %n pairs found, %1 left.</source>
        <extracomment>Spoken: a pair is found; %n is the pairs found so far, %1 the pairs still hidden.</extracomment>
        <translation>
            <numerusform>Treffer! %n Paar gefunden, noch %1 übrig.</numerusform>
            <numerusform>Treffer! %n Paare gefunden, noch %1 übrig.</numerusform>
        </translation>
    </message>
    <message>
        <source>No match.</source>
        <extracomment>Spoken: the two buttons turned up do not match.</extracomment>
        <translation>Kein Paar.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n pairs.</source>
        <extracomment>Spoken in a two-player game: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;, %n the pairs they found.</extracomment>
        <translation>
            <numerusform>%1 hat %n Paar.</numerusform>
            <numerusform>%1 hat %n Paare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won in %n clicks!</source>
        <extracomment>Spoken: a one-player game is won; %n is the clicks it took.</extracomment>
        <translation>
            <numerusform>Du hast mit %n Klick gewonnen!</numerusform>
            <numerusform>Du hast mit %n Klicks gewonnen!</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 guessed right!</source>
        <extracomment>Spoken: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>%1 hat richtig geraten!</translation>
    </message>
    <message>
        <source>%1 guessed wrong.</source>
        <extracomment>Spoken: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>%1 hat falsch geraten.</translation>
    </message>
    <message>
        <source>Game over: Player 1 wins.</source>
        <extracomment>Spoken: the end of a two-player game.</extracomment>
        <translation>Spielende: Spieler 1 gewinnt.</translation>
    </message>
    <message>
        <source>Game over: Player 2 wins.</source>
        <extracomment>Spoken: the end of a two-player game.</extracomment>
        <translation>Spielende: Spieler 2 gewinnt.</translation>
    </message>
    <message>
        <source>Game over: a tie.</source>
        <extracomment>Spoken: the end of a two-player game, both players with as many pairs.</extracomment>
        <translation>Spielende: unentschieden.</translation>
    </message>
    <message>
        <source>Two-player competition.</source>
        <extracomment>Spoken: the mode chosen in the Options menu.</extracomment>
        <translation>Wettkampf für zwei.</translation>
    </message>
    <message>
        <source>One player.</source>
        <extracomment>Spoken: the mode chosen in the Options menu.</extracomment>
        <translation>Ein Spieler.</translation>
    </message>
    <message numerus="yes">
        <source>New champion: number %1 of 10, %n clicks.</source>
        <extracomment>Spoken: a name is filed in the champions&apos; table; %1 is its place (1 to 10), %n the clicks.</extracomment>
        <translation>
            <numerusform>Neu in der Bestenliste: Platz %1 von 10, %n Klick.</numerusform>
            <numerusform>Neu in der Bestenliste: Platz %1 von 10, %n Klicks.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clue: %1.</source>
        <extracomment>Spoken: a clue to the hidden picture; %1 is the clue&apos;s words.</extracomment>
        <translation>Hinweis: %1.</translation>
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
        <translation>aufgedeckt</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>Read with a board button: its face is turned down.</extracomment>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Button %1, row %2, column %3</source>
        <extracomment>A board button&apos;s name: %1 is its number along the rows, %2 its row (from the top), %3 its column (from the left).</extracomment>
        <translation>Knopf %1, Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <extracomment>The name of the picture under the buttons.</extracomment>
        <translation>Verborgenes Bild</translation>
    </message>
    <message>
        <source>Button %1</source>
        <extracomment>The name of a board button not on the board now; %1 is its number.</extracomment>
        <translation>Knopf %1</translation>
    </message>
    <message>
        <source>Clues: %1</source>
        <extracomment>The picture&apos;s description: %1 is the clues read so far, each after the other with the separator below.</extracomment>
        <translation>Hinweise: %1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>What stands between two clues in &quot;Clues: %1&quot;.</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>%1, tie</source>
        <extracomment>A player&apos;s panel&apos;s name once a game ends level; %1 is the panel&apos;s caption (&quot;Player No.1&quot;).</extracomment>
        <translation>%1, unentschieden</translation>
    </message>
    <message>
        <source>%1, winner</source>
        <extracomment>The winner&apos;s panel&apos;s name; %1 is the panel&apos;s caption (&quot;Player No.1&quot;).</extracomment>
        <translation>%1, hat gewonnen</translation>
    </message>
    <message>
        <source>%1, to play</source>
        <extracomment>The panel&apos;s name of the player whose turn it is; %1 is the panel&apos;s caption (&quot;Player No.1&quot;).</extracomment>
        <translation>%1, ist dran</translation>
    </message>
    <message>
        <source>matches of Player No.1</source>
        <extracomment>The description of the left count panel in a two-player game, which shows a bare number.</extracomment>
        <translation>Paare von Spieler 1</translation>
    </message>
    <message>
        <source>matches of Player No.2</source>
        <extracomment>The description of the right count panel in a two-player game, which shows a bare number.</extracomment>
        <translation>Paare von Spieler 2</translation>
    </message>
</context>
<context>
    <name>SetChooser</name>
    <message>
        <source>CHOOSE A SET</source>
        <extracomment>Title of the window that picks the set of sounds and pictures played.</extracomment>
        <translation>WÄHLE EIN SET</translation>
    </message>
    <message>
        <source>&amp;Sets of sounds and pictures:</source>
        <extracomment>Above the list of sets in the set window; &amp; marks the access key.</extracomment>
        <translation>&amp;Sets mit Klängen und Bildern:</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>The screen reader&apos;s name of the list of sets.</extracomment>
        <translation>Sets</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The set window&apos;s button that plays the selected set.</extracomment>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The set window&apos;s button that closes it without a change.</extracomment>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SetSounds</name>
    <message>
        <source>cannot be opened</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: the file could not be opened.</extracomment>
        <translation>lässt sich nicht öffnen</translation>
    </message>
    <message>
        <source>is empty</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>ist leer</translation>
    </message>
    <message>
        <source>cannot be decoded (not a sound file)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: it is not in a format the game reads.</extracomment>
        <translation>lässt sich nicht dekodieren (keine Klangdatei)</translation>
    </message>
    <message>
        <source>has no channels</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>hat keine Kanäle</translation>
    </message>
    <message>
        <source>has too many channels</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>hat zu viele Kanäle</translation>
    </message>
    <message>
        <source>has an impossible sample rate</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: its sample rate is not a real one.</extracomment>
        <translation>hat eine unmögliche Abtastrate</translation>
    </message>
    <message>
        <source>is longer than an hour</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>ist länger als eine Stunde</translation>
    </message>
    <message>
        <source>holds no sound (it may be truncated)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: the file holds no samples (or is cut short).</extracomment>
        <translation>enthält keinen Klang (vielleicht ist sie abgeschnitten)</translation>
    </message>
    <message>
        <source>is silent</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>ist stumm</translation>
    </message>
    <message>
        <source>was not read (the loading was stopped)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: the player stopped the loading.</extracomment>
        <translation>wurde nicht gelesen (das Laden wurde abgebrochen)</translation>
    </message>
    <message>
        <source>cannot be read (not enough memory)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>lässt sich nicht lesen (nicht genug Speicher)</translation>
    </message>
    <message>
        <source>cannot be decoded (%1 is not installed)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded; %1 is a library&apos;s file name, e.g. libsndfile.so.1.</extracomment>
        <translation>lässt sich nicht dekodieren (%1 ist nicht installiert)</translation>
    </message>
</context>
<context>
    <name>Sets</name>
    <message>
        <source>The set %1 cannot be played: the folder cannot be read.</source>
        <extracomment>A message when the set named on the command line or chosen before cannot be read; %1 is its folder and why.</extracomment>
        <translation>Das Set %1 kann nicht gespielt werden: Der Ordner lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>The set %1 cannot be played: it holds no sound files.</source>
        <extracomment>A message; %1 is the set&apos;s folder.</extracomment>
        <translation>Das Set %1 kann nicht gespielt werden: Es enthält keine Klangdateien.</translation>
    </message>
    <message>
        <source>There is no set named %1: the game&apos;s own sounds are played.</source>
        <extracomment>A message when no set has this name; %1 is the name given.</extracomment>
        <translation>Es gibt kein Set namens %1: Es werden die Klänge des Spiels gespielt.</translation>
    </message>
    <message numerus="yes">
        <source>%n sound files</source>
        <extracomment>In the set window: how many sound files a set holds.</extracomment>
        <translation>
            <numerusform>%n Klangdatei</numerusform>
            <numerusform>%n Klangdateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Boards: 12 and 48 buttons.</source>
        <extracomment>In the set window: the set can deal both boards.</extracomment>
        <translation>Spielfelder: 12 und 48 Knöpfe.</translation>
    </message>
    <message>
        <source>Boards: 12 buttons (48 need 24 different sounds).</source>
        <extracomment>In the set window: the set can deal only the small board.</extracomment>
        <translation>Spielfelder: 12 Knöpfe (48 brauchen 24 verschiedene Klänge).</translation>
    </message>
    <message>
        <source>Boards: none (12 buttons need 6 different sounds).</source>
        <extracomment>In the set window: the set cannot deal any board.</extracomment>
        <translation>Spielfelder: keins (12 Knöpfe brauchen 6 verschiedene Klänge).</translation>
    </message>
    <message numerus="yes">
        <source>The set %1 has %n different sounds: a board of %2 buttons needs %3.</source>
        <extracomment>A message; %1 is the set&apos;s name, %n its number of different sounds, %2 the buttons of the board and %3 the sounds that board needs.</extracomment>
        <translation>
            <numerusform>Das Set %1 hat %n verschiedenen Klang: Ein Spielfeld mit %2 Knöpfen braucht %3.</numerusform>
            <numerusform>Das Set %1 hat %n verschiedene Klänge: Ein Spielfeld mit %2 Knöpfen braucht %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be played</source>
        <extracomment>Follows a sound file&apos;s name in the list of what a set left out.</extracomment>
        <translation>lässt sich nicht abspielen</translation>
    </message>
    <message numerus="yes">
        <source>, %n pictures</source>
        <extracomment>In the set window, after the sound files: how many pictures a set holds.</extracomment>
        <translation>
            <numerusform>, %n Bild</numerusform>
            <numerusform>, %n Bilder</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 line %2: the line is longer than %3 characters</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the most characters a line may have.</extracomment>
        <translation>%1 Zeile %2: Die Zeile ist länger als %3 Zeichen</translation>
    </message>
    <message>
        <source>%1 line %2: the line is not UTF-8 text</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 Zeile %2: Die Zeile ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>%1 line %2: the line holds a control character</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 Zeile %2: Die Zeile enthält ein Steuerzeichen</translation>
    </message>
    <message>
        <source>%1 line %2: a section&apos;s name must end with &apos;]&apos;</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number. &quot;]&quot; is written in the file as it is.</extracomment>
        <translation>%1 Zeile %2: Der Name eines Abschnitts muss mit „]“ enden</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a picture&apos;s file name</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the name written after &quot;picture&quot;.</extracomment>
        <translation>%1 Zeile %2: „%3“ ist kein Dateiname eines Bildes</translation>
    </message>
    <message>
        <source>%1 line %2: more than %3 pictures</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the most pictures a set may describe.</extracomment>
        <translation>%1 Zeile %2: mehr als %3 Bilder</translation>
    </message>
    <message>
        <source>%1 line %2: unknown section [%3] (known: [set], [picture FILE])</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the section&apos;s name as written. The bracketed names are written in the file as they are.</extracomment>
        <translation>%1 Zeile %2: unbekannter Abschnitt [%3] (bekannt: [set], [picture FILE])</translation>
    </message>
    <message>
        <source>%1 line %2: expected key=value</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number. &quot;key=value&quot; is how a line of the file is written.</extracomment>
        <translation>%1 Zeile %2: erwartet wird key=value</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot;: a language is written key[de]</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key as written. &quot;key[de]&quot; is written in the file as it is.</extracomment>
        <translation>%1 Zeile %2: „%3“: Eine Sprache wird key[de] geschrieben</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; comes before any [set] or [picture FILE] section</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. The bracketed names are written in the file as they are.</extracomment>
        <translation>%1 Zeile %2: „%3“ steht vor jedem Abschnitt [set] oder [picture FILE]</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; has no value</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key.</extracomment>
        <translation>%1 Zeile %2: „%3“ hat keinen Wert</translation>
    </message>
    <message>
        <source>%1 line %2: the set is named twice; the first name is kept</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 Zeile %2: Das Set hat zwei Namen; der erste bleibt</translation>
    </message>
    <message>
        <source>%1 line %2: unknown key &quot;%3&quot; in [set] (known: name, author, licence)</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. &quot;[set]&quot; and the known keys are written in the file as they are.</extracomment>
        <translation>%1 Zeile %2: unbekannter Schlüssel „%3“ in [set] (bekannt: name, author, licence)</translation>
    </message>
    <message>
        <source>%1 line %2: unknown key &quot;%3&quot; in a picture (known: answer, clue)</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. The known keys are written in the file as they are.</extracomment>
        <translation>%1 Zeile %2: unbekannter Schlüssel „%3“ bei einem Bild (bekannt: answer, clue)</translation>
    </message>
    <message>
        <source>%1 line %2: more than %3 of &quot;%4&quot; for one picture</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 how many a picture may have, %4 the key (&quot;answer&quot; or &quot;clue&quot;).</extracomment>
        <translation>%1 Zeile %2: mehr als %3-mal „%4“ für ein Bild</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines could not be read</source>
        <extracomment>The last line of the list of a set.ini&apos;s problems; %1 is the file (set.ini), %n how many more lines.</extracomment>
        <translation>
            <numerusform>%1: %n weitere Zeile ließ sich nicht lesen</numerusform>
            <numerusform>%1: %n weitere Zeilen ließen sich nicht lesen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: is larger than %2 KiB and was not read</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 its largest size in KiB.</extracomment>
        <translation>%1: ist größer als %2 KiB und wurde nicht gelesen</translation>
    </message>
    <message>
        <source>%1: %2; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 why it cannot be read (the system&apos;s words).</extracomment>
        <translation>%1: %2; das Set wird ohne sie gelesen</translation>
    </message>
    <message>
        <source>%1: not a regular file; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini).</extracomment>
        <translation>%1: keine gewöhnliche Datei; das Set wird ohne sie gelesen</translation>
    </message>
    <message>
        <source>%1: is larger than %2 KiB; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 its largest size in KiB.</extracomment>
        <translation>%1: ist größer als %2 KiB; das Set wird ohne sie gelesen</translation>
    </message>
    <message>
        <source>%1: [picture %2] names no picture of the set</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the picture it describes, which is not in the set&apos;s folder. &quot;[picture ...]&quot; is written in the file as it is.</extracomment>
        <translation>%1: [picture %2] nennt kein Bild des Sets</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is a file of the set, %2 why it cannot be read (the system&apos;s words).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: is larger than %2 MiB and was left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is a sound file or picture of the set, %2 the largest size of such a file in MiB.</extracomment>
        <translation>%1: ist größer als %2 MiB und wurde weggelassen</translation>
    </message>
    <message>
        <source>%1: more than %2 sound files; the rest were left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the set&apos;s folder, %2 the most sound files a set may have.</extracomment>
        <translation>%1: mehr als %2 Klangdateien; der Rest wurde weggelassen</translation>
    </message>
    <message>
        <source>%1: more than %2 pictures; the rest were left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the set&apos;s folder, %2 the most pictures a set may have.</extracomment>
        <translation>%1: mehr als %2 Bilder; der Rest wurde weggelassen</translation>
    </message>
</context>
<context>
    <name>pairlet::ChampDialog</name>
    <message>
        <source>New champion</source>
        <extracomment>The name box&apos;s name, read by screen readers (the box has no title bar).</extracomment>
        <translation>Neu in der Bestenliste</translation>
    </message>
    <message>
        <source>You are a Champion!! Enter Your Name</source>
        <extracomment>Label 169x33 px, two centred lines at most, Liberation Sans bold 13 px.</extracomment>
        <translation>Du kommst in die Bestenliste!! Dein Name?</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 217x25 px, Liberation Sans bold 11 px.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please type in your name</source>
        <extracomment>Message box: the champion&apos;s name is empty.</extracomment>
        <translation>Bitte gib deinen Namen ein</translation>
    </message>
    <message>
        <source>No Name</source>
        <extracomment>Title of the message box: the champion&apos;s name is empty.</extracomment>
        <translation>Kein Name</translation>
    </message>
    <message>
        <source>Please use less than 17 characters</source>
        <extracomment>Message box: the champion&apos;s name is over 16 characters.</extracomment>
        <translation>Bitte nimm weniger als 17 Zeichen</translation>
    </message>
    <message>
        <source>Name To Long</source>
        <extracomment>Title of the message box: the name is too long (spelled &quot;To&quot; in English, kept).</extracomment>
        <translation>Name zu lang</translation>
    </message>
    <message>
        <source>Please do not use a comma in your name</source>
        <extracomment>Message box: the champion&apos;s name has a comma, which the champions&apos; file cannot keep.</extracomment>
        <translation>Bitte benutze kein Komma in deinem Namen</translation>
    </message>
    <message>
        <source>Don&apos;t Use Commas</source>
        <extracomment>Title of the message box: the name has a comma.</extracomment>
        <translation>Keine Kommas</translation>
    </message>
</context>
<context>
    <name>pairlet::ChampionsGrid</name>
    <message>
        <source>Rank</source>
        <extracomment>Read by screen readers: the champions&apos; table&apos;s first column, the places 1 to 10.</extracomment>
        <translation>Platz</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Read by screen readers: a row of the champions&apos; table; %1 is the place, %2 the name, %3 the score.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, new</source>
        <extracomment>Read by screen readers: the row just filed; %1 is the row as above.</extracomment>
        <translation>%1, neu</translation>
    </message>
    <message>
        <source>Champions</source>
        <extracomment>Read by screen readers: the champions&apos; table&apos;s name.</extracomment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>new champion</source>
        <extracomment>The champions table: read after each cell of the row the game just filed, as the arrow keys walk to it.</extracomment>
        <translation>neu in der Bestenliste</translation>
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
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Middle button of a two-player game, 88x49 px, Liberation Sans bold 11 px, one line.</extracomment>
        <translation>Raten?</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <extracomment>Top-right button: ends the game. 126x49 px in a two-player game, Liberation Sans bold 11 px, one line.</extracomment>
        <translation>Tschüss</translation>
    </message>
    <message>
        <source>Player No.1</source>
        <extracomment>Panel of the first player in a two-player game, 65x41 px (inner room 57x33), Liberation Sans bold 11 px, wraps.</extracomment>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player No.2</source>
        <extracomment>Panel of the second player in a two-player game, 65x41 px (inner room 57x33), Liberation Sans bold 11 px, wraps.</extracomment>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar title; &amp; marks the access key (Alt+letter).</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>File menu item; &amp; marks the access key.</extracomment>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu item; &amp; marks the access key.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;0ptions</source>
        <extracomment>Menu bar title, written with a zero in English (its access key is Alt+0); &amp; marks the access key.</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Car&amp;toons</source>
        <extracomment>Options menu item: the picture library of drawings; &amp; marks the access key.</extracomment>
        <translation>&amp;Cartoons</translation>
    </message>
    <message>
        <source>&amp;Photographs</source>
        <extracomment>Options menu item: the picture library of photographs; &amp; marks the access key.</extracomment>
        <translation>&amp;Fotos</translation>
    </message>
    <message>
        <source>&amp;12-Buttons (4 x 3)</source>
        <extracomment>Options menu item: the small board, 4 columns by 3 rows; &amp; marks the access key.</extracomment>
        <translation>&amp;12 Knöpfe (4 x 3)</translation>
    </message>
    <message>
        <source>&amp;48-Buttons (8 x 6)</source>
        <extracomment>Options menu item: the large board, 8 columns by 6 rows; &amp; marks the access key.</extracomment>
        <translation>&amp;48 Knöpfe (8 x 6)</translation>
    </message>
    <message>
        <source>&amp;2-Player Competition</source>
        <extracomment>Options menu item: two players take turns; &amp; marks the access key.</extracomment>
        <translation>&amp;Wettkampf für zwei</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <extracomment>Options menu item: shows the champions&apos; table; &amp; marks the access key.</extracomment>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Reset High Scores</source>
        <extracomment>Options menu item: empties the champions&apos; table; &amp; marks the access key.</extracomment>
        <translation>Bestenliste &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <extracomment>Menu bar title; &amp; marks the access key.</extracomment>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Info menu item; &amp; marks the access key.</extracomment>
        <translation>Ü&amp;ber Pairlet</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <extracomment>Info menu item; &amp; marks the access key.</extracomment>
        <translation>&amp;So spielst du</translation>
    </message>
    <message>
        <source>PAIRLET INFORMATION</source>
        <extracomment>Title of a message box.</extracomment>
        <translation>PAIRLET: HINWEIS</translation>
    </message>
    <message>
        <source>Make sure the PAIRLET.INI file is in the same directory as the PAIRLET.EXE file.</source>
        <extracomment>Message box: the settings file is missing; the file names stay as they are.</extracomment>
        <translation>Die Datei PAIRLET.INI muss im selben Ordner liegen wie die Datei PAIRLET.EXE.</translation>
    </message>
    <message>
        <source>The champions are kept in %1: %2 can be changed by other users.</source>
        <extracomment>Message box at start-up: %1 is the champions&apos; file, %2 the folder other users may change.</extracomment>
        <translation>Die Bestenliste steht in %1: %2 können auch andere Benutzer ändern.</translation>
    </message>
    <message>
        <source>Pairlet cannot start: these files are missing from %1

%2</source>
        <extracomment>Message box: %1 is the data folder, %2 the missing files&apos; names, between them the separator below.</extracomment>
        <translation>Pairlet kann nicht starten: Diese Dateien fehlen in %1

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
        <translation>Die Bestenliste und die Einstellungen konnten nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>The champions and settings could not be saved: there is no home folder (HOME is not set).</source>
        <extracomment>Message box: HOME is the environment variable, kept as it is.</extracomment>
        <translation>Die Bestenliste und die Einstellungen konnten nicht gespeichert werden: Es gibt keinen persönlichen Ordner (HOME ist nicht gesetzt).</translation>
    </message>
    <message>
        <source>The champions could not be reset in %1:
%2</source>
        <extracomment>Message box: %1 is the settings file, %2 the reason (e.g. &quot;Permission denied&quot;).</extracomment>
        <translation>Die Bestenliste konnte in %1 nicht geleert werden:
%2</translation>
    </message>
    <message>
        <source>The champions could not be reset: there is no home folder (HOME is not set).</source>
        <extracomment>Message box: HOME is the environment variable, kept as it is.</extracomment>
        <translation>Die Bestenliste konnte nicht geleert werden: Es gibt keinen persönlichen Ordner (HOME ist nicht gesetzt).</translation>
    </message>
    <message>
        <source>Clicks: %1</source>
        <extracomment>Bottom-left panel of a one-player game, 169x41 px (inner room 161x33), Liberation Sans bold 11 px; %1 is the count.</extracomment>
        <translation>Klicks: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <extracomment>Bottom-right panel of a one-player game, 169x41 px (inner room 161x33), Liberation Sans bold 11 px; %1 is the count.</extracomment>
        <translation>Paare: %1</translation>
    </message>
    <message>
        <source>S&amp;et...</source>
        <extracomment>The last item of the 0ptions menu: opens the window that picks the set of sounds and pictures; &amp; marks its access key (no other 0ptions item uses E).</extracomment>
        <translation>&amp;Set...</translation>
    </message>
    <message>
        <source>Sound P&amp;ositions</source>
        <extracomment>0ptions menu item: each board button&apos;s sound heard from its column&apos;s place, left to right.</extracomment>
        <translation>Klang&amp;positionen</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be reset: there is no home folder.</source>
        <translation>Die Bestenliste des Sets konnte nicht geleert werden: Es gibt keinen persönlichen Ordner.</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be reset in %1:
%2</source>
        <extracomment>A message; %1 is the file of the set&apos;s champions, %2 why it could not be written.</extracomment>
        <translation>Die Bestenliste des Sets konnte in %1 nicht geleert werden:
%2</translation>
    </message>
    <message>
        <source>Sound positions on</source>
        <extracomment>Spoken by the screen reader as the Sound Positions item is ticked.</extracomment>
        <translation>Klangpositionen an</translation>
    </message>
    <message>
        <source>Sound positions off</source>
        <translation>Klangpositionen aus</translation>
    </message>
    <message>
        <source>The sound positions could not be remembered in %1:
%2</source>
        <extracomment>A message box: the sound positions choice could not be written; %1 the file, %2 why.</extracomment>
        <translation>Die Klangpositionen konnten nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the board has no picture.</source>
        <extracomment>A message; %1 is the picture&apos;s file.</extracomment>
        <translation>Das Bild %1 lässt sich nicht lesen: Das Spielfeld hat kein Bild.</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be saved: there is no home folder.</source>
        <translation>Die Bestenliste des Sets konnte nicht gespeichert werden: Es gibt keinen persönlichen Ordner.</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be saved to %1:
%2</source>
        <extracomment>A message; %1 is the file of the set&apos;s champions, %2 why it could not be written.</extracomment>
        <translation>Die Bestenliste des Sets konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>The folder of the set %1 is gone (%2): the game&apos;s own set is played again.</source>
        <extracomment>A message; %1 is the set&apos;s name and %2 its folder.</extracomment>
        <translation>Der Ordner des Sets %1 ist verschwunden (%2): Es wird wieder das Set des Spiels gespielt.</translation>
    </message>
    <message>
        <source>The game&apos;s own set is played again.</source>
        <extracomment>Follows the message that a set has too few sounds for the board chosen.</extracomment>
        <translation>Es wird wieder das Set des Spiels gespielt.</translation>
    </message>
    <message>
        <source>The game&apos;s own set</source>
        <extracomment>The first row of the set window: the game&apos;s own sounds and pictures.</extracomment>
        <translation>Das Set des Spiels</translation>
    </message>
    <message>
        <source>24 sounds, 24 pictures. Boards: 12 and 48 buttons.</source>
        <translation>24 Klänge, 24 Bilder. Spielfelder: 12 und 48 Knöpfe.</translation>
    </message>
    <message>
        <source>The set&apos;s folder %1 is gone.</source>
        <extracomment>A message; %1 is the set&apos;s folder.</extracomment>
        <translation>Der Ordner %1 des Sets ist verschwunden.</translation>
    </message>
    <message>
        <source>Loading the set %1...</source>
        <extracomment>The progress window while a set&apos;s sounds are read; %1 is the set&apos;s name.</extracomment>
        <translation>Das Set %1 wird geladen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The progress window&apos;s button that stops loading a set; the game&apos;s set so far stays.</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Some of the set %1 was left out:

%2</source>
        <extracomment>A message; %1 is the set&apos;s name, then one line a file left out and why.</extracomment>
        <translation>Ein Teil des Sets %1 wurde weggelassen:

%2</translation>
    </message>
    <message>
        <source>%1: cannot be read; this set&apos;s champions are not kept</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file of the set&apos;s champions.</extracomment>
        <translation>%1: lässt sich nicht lesen; die Bestenliste dieses Sets wird nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>pairlet::TopTenDialog</name>
    <message>
        <source>PAIRLET CHAMPS</source>
        <extracomment>Title of the champions&apos; table window (257 px wide).</extracomment>
        <translation>PAIRLET-BESTENLISTE</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column header 121x17 px, Liberation Sans bold 11 px.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column header 121x17 px, Liberation Sans bold 11 px.</extracomment>
        <translation>Klicks</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 241x29 px, Liberation Sans bold 11 px.</extracomment>
        <translation>OK</translation>
    </message>
</context>
</TS>
