<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>ABOUT PAIRLET</source>
        <extracomment>Title of the About window (234 px wide).</extracomment>
        <translation>SOBRE O PAIRLET</translation>
    </message>
    <message>
        <source>PAIRLET</source>
        <extracomment>About: the game&apos;s name, label 161x17 px, Liberation Sans bold 16 px; kept as it is unless your script has no capitals.</extracomment>
        <translation>PAIRLET</translation>
    </message>
    <message>
        <source>Version 5.0</source>
        <extracomment>About: label 161x17 px, Liberation Sans bold 13 px.</extracomment>
        <translation>Versão 5.0</translation>
    </message>
    <message>
        <source>A MultiMedia Game of Concentration</source>
        <extracomment>About: label 161x25 px (two lines at most), Liberation Sans bold 11 px.</extracomment>
        <translation>Um jogo multimídia de concentração</translation>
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
        <translation>Uso: pairlet [--help | --version]</translation>
    </message>
    <message>
        <source>Pairlet is a memory game played by ear: find the buttons whose sounds match
and uncover the hidden picture. Start it without arguments to play.</source>
        <extracomment>pairlet --help, printed in a terminal: keep the line break and lines under 80 characters.</extracomment>
        <translation>Pairlet é um jogo da memória para jogar de ouvido: encontre os botões com sons
iguais e descubra a imagem escondida. Para jogar, inicie-o sem argumentos.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <extracomment>pairlet --help: what --help does; the column starts after &quot; --version &quot;.</extracomment>
        <translation>mostra esta ajuda e sai</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>pairlet --help: what --version does.</extracomment>
        <translation>mostra a versão e sai</translation>
    </message>
    <message>
        <source>  --set NAME-OR-FOLDER
             play a set of your own sounds and pictures: a set&apos;s name or
             folder (see &quot;Make your own set&quot; in the README)
</source>
        <extracomment>pairlet --help: what --set does, aligned with the lines above; keep &quot;--set NAME-OR-FOLDER&quot; and the README&apos;s section title &quot;Make your own set&quot; as they are, and lines under 80 characters.</extracomment>
        <translation>  --set NAME-OR-FOLDER
             joga com um conjunto dos seus próprios sons e imagens: o nome
             ou a pasta do conjunto (veja &quot;Make your own set&quot; no README)
</translation>
    </message>
</context>
<context>
    <name>GameNarrator</name>
    <message numerus="yes">
        <source>Player 1 has %n pair</source>
        <extracomment>The review key (F2), two players: player 1&apos;s pairs, e.g. &quot;Player 1 has 1 pair&quot;.</extracomment>
        <translation>
            <numerusform>Jogador 1 tem %n par</numerusform>
            <numerusform>Jogador 1 tem %n pares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 1 has %n pairs</source>
        <translation>
            <numerusform>Jogador 1 tem %n par</numerusform>
            <numerusform>Jogador 1 tem %n pares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 has %n pair</source>
        <extracomment>The review key (F2), two players: player 2&apos;s pairs, e.g. &quot;Player 2 has 1 pair&quot;.</extracomment>
        <translation>
            <numerusform>Jogador 2 tem %n par</numerusform>
            <numerusform>Jogador 2 tem %n pares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 has %n pairs</source>
        <translation>
            <numerusform>Jogador 2 tem %n par</numerusform>
            <numerusform>Jogador 2 tem %n pares</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n click</source>
        <extracomment>The review key (F2), one player: the clicks so far, &quot;1 click&quot;.</extracomment>
        <translation>
            <numerusform>%n clique</numerusform>
            <numerusform>%n cliques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clicks</source>
        <translation>
            <numerusform>%n clique</numerusform>
            <numerusform>%n cliques</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pair found</source>
        <extracomment>The review key (F2), one player: the pairs found so far, &quot;1 pair found&quot;.</extracomment>
        <translation>
            <numerusform>%n par encontrado</numerusform>
            <numerusform>%n pares encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs found</source>
        <translation>
            <numerusform>%n par encontrado</numerusform>
            <numerusform>%n pares encontrados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, %n left.</source>
        <extracomment>The review key (F2), one player: %1 the clicks (&quot;12 clicks&quot;), %2 the pairs found (&quot;3 pairs found&quot;), %n the pairs still on the board.</extracomment>
        <translation>
            <numerusform>%1, %2, falta %n.</numerusform>
            <numerusform>%1, %2, faltam %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>The review key (F2), two players, once the game is over; the pairs follow.</extracomment>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>Player 1 to play</source>
        <extracomment>The review key (F2), two players: whose turn it is; the pairs follow.</extracomment>
        <translation>Vez do Jogador 1</translation>
    </message>
    <message>
        <source>Player 2 to play</source>
        <extracomment>The review key (F2), two players: whose turn it is; the pairs follow.</extracomment>
        <translation>Vez do Jogador 2</translation>
    </message>
    <message>
        <source>no clues yet</source>
        <extracomment>The review key (F2), two players: no clue to the hidden picture is uncovered yet.</extracomment>
        <translation>ainda nenhuma dica</translation>
    </message>
    <message>
        <source>clues: %1</source>
        <translation>dicas: %1</translation>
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
        <translation>Adivinhe a imagem</translation>
    </message>
    <message>
        <source>Type in what the picture is:</source>
        <extracomment>Label over the guess&apos;s text box, 241x25 px, Liberation Sans bold 16 px, one line.</extracomment>
        <translation>Escreva o que é a imagem:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button 113x33 px, Liberation Sans bold 13 px.</extracomment>
        <translation>Cancelar</translation>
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
        <translation>COMO VENCER</translation>
    </message>
    <message>
        <source>Uncover the picture under the buttons and you win.  The fewer mouse clicks it takes to uncover the picture the better.</source>
        <extracomment>How to Play: the text under &quot;HOW TO WIN&quot;, wrapped in a label 377x41 px (3 lines), Liberation Sans bold 11 px.</extracomment>
        <translation>Descubra a imagem embaixo dos botões e você vence. Quanto menos cliques você der para descobrir a imagem, melhor.</translation>
    </message>
    <message>
        <source>SINGLE PLAYER MODE</source>
        <extracomment>How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.</extracomment>
        <translation>UM JOGADOR</translation>
    </message>
    <message>
        <source>Click on a button with the left mouse button and a sound and animation will play.  Click on another button with the left mouse button and another sound and animation will play.  If the sounds and animations match the buttons will dissapear and a portion of the picture under the buttons will be displayed.</source>
        <extracomment>How to Play: the text under &quot;SINGLE PLAYER MODE&quot;, wrapped in a label 377x81 px (6 lines), Liberation Sans bold 11 px.</extracomment>
        <translation>Clique em um botão com o botão esquerdo do mouse e você vai ouvir um som e ver uma animação. Clique em outro botão e você vai ouvir outro som e ver outra animação. Se os sons e as animações forem iguais, os botões somem e aparece uma parte da imagem que está embaixo deles.</translation>
    </message>
    <message>
        <source>TWO PLAYER COMPETITION</source>
        <extracomment>How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.</extracomment>
        <translation>COMPETIÇÃO DE DOIS JOGADORES</translation>
    </message>
    <message>
        <source>Each player takes turns picking sets of buttons. When a player finds a match they get another play.  If a player believes they know what the picture is under the buttons they may attempt a guess by clicking on the Guess button.  The player with the most matches once the picture is uncovered or the player that can guess what the picture is, is the winner.</source>
        <extracomment>How to Play: the text under &quot;TWO PLAYER COMPETITION&quot;, wrapped in a label 377x97 px (7 lines), Liberation Sans bold 11 px. &quot;Guess&quot; is the button&apos;s name (&quot;Guess?&quot;).</extracomment>
        <translation>Os jogadores se revezam escolhendo dois botões por rodada. Quem encontra um par joga de novo. Se um jogador acha que sabe qual é a imagem embaixo dos botões, pode clicar no botão Adivinhe? e tentar adivinhar. Vence quem tiver mais pares quando a imagem for descoberta, ou quem adivinhar qual é a imagem.</translation>
    </message>
    <message>
        <source>Pairlet icon</source>
        <extracomment>Read by screen readers: the game&apos;s icon on the How to Play and About windows.</extracomment>
        <translation>Ícone do Pairlet</translation>
    </message>
    <message>
        <source>HOW TO PLAY PAIRLET</source>
        <extracomment>Title of the How to Play window (481 px wide).</extracomment>
        <translation>COMO JOGAR PAIRLET</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <extracomment>Button 437x29 px, Liberation Sans bold 11 px.</extracomment>
        <translation>Voltar ao jogo</translation>
    </message>
</context>
<context>
    <name>Intro</name>
    <message>
        <source>WELCOME TO PAIRLET</source>
        <extracomment>Title of the opening window (337 px wide).</extracomment>
        <translation>BEM-VINDO AO PAIRLET</translation>
    </message>
    <message>
        <source>PAIRLET</source>
        <extracomment>The game&apos;s name on the opening window, panel 273x25 px; kept as it is unless your script has no capitals.</extracomment>
        <translation>PAIRLET</translation>
    </message>
    <message>
        <source>A MultiMedia Game of Concentration</source>
        <extracomment>Under the game&apos;s name on the opening window, panel 273x25 px (inner room 269x21), Liberation Sans bold 11 px.</extracomment>
        <translation>Um jogo multimídia de concentração</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <extracomment>Button 289x33 px, Liberation Sans bold 11 px.</extracomment>
        <translation>CONTINUAR</translation>
    </message>
    <message>
        <source>Pairlet<byte value="xd"/>Version 3.2</source>
        <extracomment>The opening window&apos;s title panel, 289x65 px: two lines, parted by the carriage return in the text; keep it.</extracomment>
        <translation>Pairlet<byte value="xd"/>Versão 3.2</translation>
    </message>
    <message>
        <source>Sounds-N-Pairlet runs best using 256 Colors or more</source>
        <extracomment>Message box on a screen of 16 colours or fewer.</extracomment>
        <translation>Sounds-N-Pairlet funciona melhor com 256 cores ou mais</translation>
    </message>
    <message>
        <source>SOUNDS-N-PAIRLET INFORMATION</source>
        <extracomment>Title of a message box.</extracomment>
        <translation>SOUNDS-N-PAIRLET – INFORMAÇÃO</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>Set %1: %n sounds, ready.</source>
        <extracomment>Said by the screen reader once a chosen set is loaded and dealt; %1 is the set&apos;s name, %n its number of different sounds.</extracomment>
        <translation>
            <numerusform>Conjunto %1: %n som, pronto.</numerusform>
            <numerusform>Conjunto %1: %n sons, pronto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The last line of the list of a set&apos;s problems; %n is how many more there are.</extracomment>
        <translation>
            <numerusform>e mais %n</numerusform>
            <numerusform>e mais %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>there is no file to write</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>não há arquivo para gravar</translation>
    </message>
    <message>
        <source>the new file could not be read back</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>não foi possível ler o novo arquivo depois de gravá-lo</translation>
    </message>
    <message>
        <source>other copies of Pairlet kept replacing it</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>outras cópias do Pairlet abertas ao mesmo tempo continuaram substituindo o arquivo</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Player 1</source>
        <extracomment>Spoken: a player, put in the sentences below as %1.</extracomment>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>Spoken: a player, put in the sentences below as %1.</extracomment>
        <translation>Jogador 2</translation>
    </message>
    <message numerus="yes">
        <source>%n clicks.</source>
        <extracomment>Spoken after each click: the clicks so far.</extracomment>
        <translation>
            <numerusform>%n clique.</numerusform>
            <numerusform>%n cliques.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n buttons.</source>
        <extracomment>Spoken as a board is dealt; %n is 12 or 48.</extracomment>
        <translation>
            <numerusform>Novo jogo, %n botão.</numerusform>
            <numerusform>Novo jogo, %n botões.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <extracomment>Spoken: whose turn it is; %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>Vez do %1.</translation>
    </message>
    <message>
        <source>Face up.</source>
        <extracomment>Spoken: a first button of two turned face up.</extracomment>
        <translation>Virado para cima.</translation>
    </message>
    <message numerus="yes">
        <source>Match! All %n pairs found.</source>
        <extracomment>Spoken: the last pair is found; %n is 6 or 24.</extracomment>
        <translation>
            <numerusform>Par! Você encontrou o único par.</numerusform>
            <numerusform>Par! Todos os %n pares foram encontrados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Match! %n pairs found, %1 left.</source>
        <extracomment>Spoken: a pair is found; %n is the pairs found so far, %1 the pairs still hidden.</extracomment>
        <translation>
            <numerusform>Par! %n par encontrado. Faltam: %1.</numerusform>
            <numerusform>Par! %n pares encontrados. Faltam: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No match.</source>
        <extracomment>Spoken: the two buttons turned up do not match.</extracomment>
        <translation>Não são iguais.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n pairs.</source>
        <extracomment>Spoken in a two-player game: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;, %n the pairs they found.</extracomment>
        <translation>
            <numerusform>%1 tem %n par.</numerusform>
            <numerusform>%1 tem %n pares.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won in %n clicks!</source>
        <extracomment>Spoken: a one-player game is won; %n is the clicks it took.</extracomment>
        <translation>
            <numerusform>Você venceu com %n clique!</numerusform>
            <numerusform>Você venceu com %n cliques!</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 guessed right!</source>
        <extracomment>Spoken: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>%1 acertou!</translation>
    </message>
    <message>
        <source>%1 guessed wrong.</source>
        <extracomment>Spoken: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>%1 errou.</translation>
    </message>
    <message>
        <source>Game over: Player 1 wins.</source>
        <extracomment>Spoken: the end of a two-player game.</extracomment>
        <translation>Fim de jogo: o Jogador 1 venceu.</translation>
    </message>
    <message>
        <source>Game over: Player 2 wins.</source>
        <extracomment>Spoken: the end of a two-player game.</extracomment>
        <translation>Fim de jogo: o Jogador 2 venceu.</translation>
    </message>
    <message>
        <source>Game over: a tie.</source>
        <extracomment>Spoken: the end of a two-player game, both players with as many pairs.</extracomment>
        <translation>Fim de jogo: empate.</translation>
    </message>
    <message>
        <source>Two-player competition.</source>
        <extracomment>Spoken: the mode chosen in the Options menu.</extracomment>
        <translation>Competição de dois jogadores.</translation>
    </message>
    <message>
        <source>One player.</source>
        <extracomment>Spoken: the mode chosen in the Options menu.</extracomment>
        <translation>Um jogador.</translation>
    </message>
    <message numerus="yes">
        <source>New champion: number %1 of 10, %n clicks.</source>
        <extracomment>Spoken: a name is filed in the champions&apos; table; %1 is its place (1 to 10), %n the clicks.</extracomment>
        <translation>
            <numerusform>Novo campeão: número %1 de 10, %n clique.</numerusform>
            <numerusform>Novo campeão: número %1 de 10, %n cliques.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clue: %1.</source>
        <extracomment>Spoken: a clue to the hidden picture; %1 is the clue&apos;s words.</extracomment>
        <translation>Dica: %1.</translation>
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
        <translation>virado para cima</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>Read with a board button: its face is turned down.</extracomment>
        <translation>virado para baixo</translation>
    </message>
    <message>
        <source>Button %1, row %2, column %3</source>
        <extracomment>A board button&apos;s name: %1 is its number along the rows, %2 its row (from the top), %3 its column (from the left).</extracomment>
        <translation>Botão %1, linha %2, coluna %3</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <extracomment>The name of the picture under the buttons.</extracomment>
        <translation>Imagem escondida</translation>
    </message>
    <message>
        <source>Button %1</source>
        <extracomment>The name of a board button not on the board now; %1 is its number.</extracomment>
        <translation>Botão %1</translation>
    </message>
    <message>
        <source>Clues: %1</source>
        <extracomment>The picture&apos;s description: %1 is the clues read so far, each after the other with the separator below.</extracomment>
        <translation>Dicas: %1</translation>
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
        <translation>%1, vencedor</translation>
    </message>
    <message>
        <source>%1, to play</source>
        <extracomment>The panel&apos;s name of the player whose turn it is; %1 is the panel&apos;s caption (&quot;Player No.1&quot;).</extracomment>
        <translation>%1, sua vez</translation>
    </message>
    <message>
        <source>matches of Player No.1</source>
        <extracomment>The description of the left count panel in a two-player game, which shows a bare number.</extracomment>
        <translation>pares do Jogador 1</translation>
    </message>
    <message>
        <source>matches of Player No.2</source>
        <extracomment>The description of the right count panel in a two-player game, which shows a bare number.</extracomment>
        <translation>pares do Jogador 2</translation>
    </message>
</context>
<context>
    <name>SetChooser</name>
    <message>
        <source>CHOOSE A SET</source>
        <extracomment>Title of the window that picks the set of sounds and pictures played.</extracomment>
        <translation>ESCOLHA UM CONJUNTO</translation>
    </message>
    <message>
        <source>&amp;Sets of sounds and pictures:</source>
        <extracomment>Above the list of sets in the set window; &amp; marks the access key.</extracomment>
        <translation>&amp;Conjuntos de sons e imagens:</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>The screen reader&apos;s name of the list of sets.</extracomment>
        <translation>Conjuntos</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The set window&apos;s button that plays the selected set.</extracomment>
        <translation>Jogar</translation>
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
        <translation>não pode ser aberto</translation>
    </message>
    <message>
        <source>is empty</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>cannot be decoded (not a sound file)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: it is not in a format the game reads.</extracomment>
        <translation>não pode ser decodificado (não é um arquivo de som)</translation>
    </message>
    <message>
        <source>has no channels</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>não tem canais</translation>
    </message>
    <message>
        <source>has too many channels</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>tem canais demais</translation>
    </message>
    <message>
        <source>has an impossible sample rate</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: its sample rate is not a real one.</extracomment>
        <translation>tem uma taxa de amostragem impossível</translation>
    </message>
    <message>
        <source>is longer than an hour</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>dura mais de uma hora</translation>
    </message>
    <message>
        <source>holds no sound (it may be truncated)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: the file holds no samples (or is cut short).</extracomment>
        <translation>não contém som (pode estar cortado)</translation>
    </message>
    <message>
        <source>is silent</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>só tem silêncio</translation>
    </message>
    <message>
        <source>was not read (the loading was stopped)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: the player stopped the loading.</extracomment>
        <translation>não foi lido (o carregamento foi interrompido)</translation>
    </message>
    <message>
        <source>cannot be read (not enough memory)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>não pode ser lido (memória insuficiente)</translation>
    </message>
    <message>
        <source>cannot be decoded (%1 is not installed)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded; %1 is a library&apos;s file name, e.g. libsndfile.so.1.</extracomment>
        <translation>não pode ser decodificado (%1 não está instalado)</translation>
    </message>
</context>
<context>
    <name>Sets</name>
    <message>
        <source>The set %1 cannot be played: the folder cannot be read.</source>
        <extracomment>A message when the set named on the command line or chosen before cannot be read; %1 is its folder and why.</extracomment>
        <translation>Não é possível jogar com o conjunto %1: não foi possível ler a pasta.</translation>
    </message>
    <message>
        <source>The set %1 cannot be played: it holds no sound files.</source>
        <extracomment>A message; %1 is the set&apos;s folder.</extracomment>
        <translation>Não é possível jogar com o conjunto %1: ele não tem nenhum arquivo de som.</translation>
    </message>
    <message>
        <source>There is no set named %1: the game&apos;s own sounds are played.</source>
        <extracomment>A message when no set has this name; %1 is the name given.</extracomment>
        <translation>Não há nenhum conjunto chamado %1: são usados os sons do próprio jogo.</translation>
    </message>
    <message numerus="yes">
        <source>%n sound files</source>
        <extracomment>In the set window: how many sound files a set holds.</extracomment>
        <translation>
            <numerusform>%n arquivo de som</numerusform>
            <numerusform>%n arquivos de som</numerusform>
        </translation>
    </message>
    <message>
        <source>Boards: 12 and 48 buttons.</source>
        <extracomment>In the set window: the set can deal both boards.</extracomment>
        <translation>Tabuleiros: 12 e 48 botões.</translation>
    </message>
    <message>
        <source>Boards: 12 buttons (48 need 24 different sounds).</source>
        <extracomment>In the set window: the set can deal only the small board.</extracomment>
        <translation>Tabuleiros: 12 botões (48 precisam de 24 sons diferentes).</translation>
    </message>
    <message>
        <source>Boards: none (12 buttons need 6 different sounds).</source>
        <extracomment>In the set window: the set cannot deal any board.</extracomment>
        <translation>Tabuleiros: nenhum (12 botões precisam de 6 sons diferentes).</translation>
    </message>
    <message numerus="yes">
        <source>The set %1 has %n different sounds: a board of %2 buttons needs %3.</source>
        <extracomment>A message; %1 is the set&apos;s name, %n its number of different sounds, %2 the buttons of the board and %3 the sounds that board needs.</extracomment>
        <translation>
            <numerusform>O conjunto %1 tem %n som diferente: um tabuleiro de %2 botões precisa de %3.</numerusform>
            <numerusform>O conjunto %1 tem %n sons diferentes: um tabuleiro de %2 botões precisa de %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be played</source>
        <extracomment>Follows a sound file&apos;s name in the list of what a set left out.</extracomment>
        <translation>não pode ser tocado</translation>
    </message>
    <message numerus="yes">
        <source>, %n pictures</source>
        <extracomment>In the set window, after the sound files: how many pictures a set holds.</extracomment>
        <translation>
            <numerusform>, %n imagem</numerusform>
            <numerusform>, %n imagens</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 line %2: the line is longer than %3 characters</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the most characters a line may have.</extracomment>
        <translation>%1 linha %2: a linha tem mais de %3 caracteres</translation>
    </message>
    <message>
        <source>%1 line %2: the line is not UTF-8 text</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 linha %2: a linha não é texto UTF-8</translation>
    </message>
    <message>
        <source>%1 line %2: the line holds a control character</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 linha %2: a linha contém um caractere de controle</translation>
    </message>
    <message>
        <source>%1 line %2: a section&apos;s name must end with &apos;]&apos;</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number. &quot;]&quot; is written in the file as it is.</extracomment>
        <translation>%1 linha %2: o nome de uma seção precisa terminar com &apos;]&apos;</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a picture&apos;s file name</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the name written after &quot;picture&quot;.</extracomment>
        <translation>%1 linha %2: &quot;%3&quot; não é o nome do arquivo de uma imagem</translation>
    </message>
    <message>
        <source>%1 line %2: more than %3 pictures</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the most pictures a set may describe.</extracomment>
        <translation>%1 linha %2: mais de %3 imagens</translation>
    </message>
    <message>
        <source>%1 line %2: unknown section [%3] (known: [set], [picture FILE])</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the section&apos;s name as written. The bracketed names are written in the file as they are.</extracomment>
        <translation>%1 linha %2: seção desconhecida [%3] (conhecidas: [set], [picture FILE])</translation>
    </message>
    <message>
        <source>%1 line %2: expected key=value</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number. &quot;key=value&quot; is how a line of the file is written.</extracomment>
        <translation>%1 linha %2: esperava-se key=value</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot;: a language is written key[de]</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key as written. &quot;key[de]&quot; is written in the file as it is.</extracomment>
        <translation>%1 linha %2: &quot;%3&quot;: um idioma se escreve key[de]</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; comes before any [set] or [picture FILE] section</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. The bracketed names are written in the file as they are.</extracomment>
        <translation>%1 linha %2: &quot;%3&quot; vem antes de qualquer seção [set] ou [picture FILE]</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; has no value</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key.</extracomment>
        <translation>%1 linha %2: &quot;%3&quot; não tem valor</translation>
    </message>
    <message>
        <source>%1 line %2: the set is named twice; the first name is kept</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 linha %2: o conjunto tem nome duas vezes; fica o primeiro nome</translation>
    </message>
    <message>
        <source>%1 line %2: unknown key &quot;%3&quot; in [set] (known: name, author, licence)</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. &quot;[set]&quot; and the known keys are written in the file as they are.</extracomment>
        <translation>%1 linha %2: chave desconhecida &quot;%3&quot; em [set] (conhecidas: name, author, licence)</translation>
    </message>
    <message>
        <source>%1 line %2: unknown key &quot;%3&quot; in a picture (known: answer, clue)</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. The known keys are written in the file as they are.</extracomment>
        <translation>%1 linha %2: chave desconhecida &quot;%3&quot; em uma imagem (conhecidas: answer, clue)</translation>
    </message>
    <message>
        <source>%1 line %2: more than %3 of &quot;%4&quot; for one picture</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 how many a picture may have, %4 the key (&quot;answer&quot; or &quot;clue&quot;).</extracomment>
        <translation>%1 linha %2: mais de %3 &quot;%4&quot; para uma só imagem</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines could not be read</source>
        <extracomment>The last line of the list of a set.ini&apos;s problems; %1 is the file (set.ini), %n how many more lines.</extracomment>
        <translation>
            <numerusform>%1: não foi possível ler mais %n linha</numerusform>
            <numerusform>%1: não foi possível ler mais %n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: is larger than %2 KiB and was not read</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 its largest size in KiB.</extracomment>
        <translation>%1: tem mais de %2 KiB e não foi lido</translation>
    </message>
    <message>
        <source>%1: %2; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 why it cannot be read (the system&apos;s words).</extracomment>
        <translation>%1: %2; o conjunto é lido sem ele</translation>
    </message>
    <message>
        <source>%1: not a regular file; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini).</extracomment>
        <translation>%1: não é um arquivo comum; o conjunto é lido sem ele</translation>
    </message>
    <message>
        <source>%1: is larger than %2 KiB; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 its largest size in KiB.</extracomment>
        <translation>%1: tem mais de %2 KiB; o conjunto é lido sem ele</translation>
    </message>
    <message>
        <source>%1: [picture %2] names no picture of the set</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the picture it describes, which is not in the set&apos;s folder. &quot;[picture ...]&quot; is written in the file as it is.</extracomment>
        <translation>%1: [picture %2] não corresponde a nenhuma imagem do conjunto</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is a file of the set, %2 why it cannot be read (the system&apos;s words).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: is larger than %2 MiB and was left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is a sound file or picture of the set, %2 the largest size of such a file in MiB.</extracomment>
        <translation>%1: tem mais de %2 MiB e ficou de fora</translation>
    </message>
    <message>
        <source>%1: more than %2 sound files; the rest were left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the set&apos;s folder, %2 the most sound files a set may have.</extracomment>
        <translation>%1: mais de %2 arquivos de som; o resto ficou de fora</translation>
    </message>
    <message>
        <source>%1: more than %2 pictures; the rest were left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the set&apos;s folder, %2 the most pictures a set may have.</extracomment>
        <translation>%1: mais de %2 imagens; o resto ficou de fora</translation>
    </message>
</context>
<context>
    <name>pairlet::ChampDialog</name>
    <message>
        <source>New champion</source>
        <extracomment>The name box&apos;s name, read by screen readers (the box has no title bar).</extracomment>
        <translation>Novo campeão</translation>
    </message>
    <message>
        <source>You are a Champion!! Enter Your Name</source>
        <extracomment>Label 169x33 px, two centred lines at most, Liberation Sans bold 13 px.</extracomment>
        <translation>Recorde!! Digite seu nome</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 217x25 px, Liberation Sans bold 11 px.</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please type in your name</source>
        <extracomment>Message box: the champion&apos;s name is empty.</extracomment>
        <translation>Digite seu nome, por favor</translation>
    </message>
    <message>
        <source>No Name</source>
        <extracomment>Title of the message box: the champion&apos;s name is empty.</extracomment>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>Please use less than 17 characters</source>
        <extracomment>Message box: the champion&apos;s name is over 16 characters.</extracomment>
        <translation>Use menos de 17 caracteres, por favor</translation>
    </message>
    <message>
        <source>Name To Long</source>
        <extracomment>Title of the message box: the name is too long (spelled &quot;To&quot; in English, kept).</extracomment>
        <translation>Nome muito longo</translation>
    </message>
    <message>
        <source>Please do not use a comma in your name</source>
        <extracomment>Message box: the champion&apos;s name has a comma, which the champions&apos; file cannot keep.</extracomment>
        <translation>Não use vírgula no nome, por favor</translation>
    </message>
    <message>
        <source>Don&apos;t Use Commas</source>
        <extracomment>Title of the message box: the name has a comma.</extracomment>
        <translation>Não use vírgulas</translation>
    </message>
</context>
<context>
    <name>pairlet::ChampionsGrid</name>
    <message>
        <source>Rank</source>
        <extracomment>Read by screen readers: the champions&apos; table&apos;s first column, the places 1 to 10.</extracomment>
        <translation>Posição</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Read by screen readers: a row of the champions&apos; table; %1 is the place, %2 the name, %3 the score.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1, new</source>
        <extracomment>Read by screen readers: the row just filed; %1 is the row as above.</extracomment>
        <translation>%1, novo</translation>
    </message>
    <message>
        <source>Champions</source>
        <extracomment>Read by screen readers: the champions&apos; table&apos;s name.</extracomment>
        <translation>Quadro de campeões</translation>
    </message>
    <message>
        <source>new champion</source>
        <extracomment>The champions table: read after each cell of the row the game just filed, as the arrow keys walk to it.</extracomment>
        <translation>novo campeão</translation>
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
        <translation>Novo jogo</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Middle button of a two-player game, 88x49 px, Liberation Sans bold 11 px, one line.</extracomment>
        <translation>Adivinhe?</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <extracomment>Top-right button: ends the game. 126x49 px in a two-player game, Liberation Sans bold 11 px, one line.</extracomment>
        <translation>Tchau</translation>
    </message>
    <message>
        <source>Player No.1</source>
        <extracomment>Panel of the first player in a two-player game, 65x41 px (inner room 57x33), Liberation Sans bold 11 px, wraps.</extracomment>
        <translation>Jogador 1</translation>
    </message>
    <message>
        <source>Player No.2</source>
        <extracomment>Panel of the second player in a two-player game, 65x41 px (inner room 57x33), Liberation Sans bold 11 px, wraps.</extracomment>
        <translation>Jogador 2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar title; &amp; marks the access key (Alt+letter).</extracomment>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>File menu item; &amp; marks the access key.</extracomment>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu item; &amp; marks the access key.</extracomment>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;0ptions</source>
        <extracomment>Menu bar title, written with a zero in English (its access key is Alt+0); &amp; marks the access key.</extracomment>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Car&amp;toons</source>
        <extracomment>Options menu item: the picture library of drawings; &amp; marks the access key.</extracomment>
        <translation>&amp;Desenhos</translation>
    </message>
    <message>
        <source>&amp;Photographs</source>
        <extracomment>Options menu item: the picture library of photographs; &amp; marks the access key.</extracomment>
        <translation>&amp;Fotografias</translation>
    </message>
    <message>
        <source>&amp;12-Buttons (4 x 3)</source>
        <extracomment>Options menu item: the small board, 4 columns by 3 rows; &amp; marks the access key.</extracomment>
        <translation>&amp;12 botões (4 x 3)</translation>
    </message>
    <message>
        <source>&amp;48-Buttons (8 x 6)</source>
        <extracomment>Options menu item: the large board, 8 columns by 6 rows; &amp; marks the access key.</extracomment>
        <translation>&amp;48 botões (8 x 6)</translation>
    </message>
    <message>
        <source>&amp;2-Player Competition</source>
        <extracomment>Options menu item: two players take turns; &amp; marks the access key.</extracomment>
        <translation>Competição de &amp;2 jogadores</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <extracomment>Options menu item: shows the champions&apos; table; &amp; marks the access key.</extracomment>
        <translation>&amp;Quadro de campeões</translation>
    </message>
    <message>
        <source>&amp;Reset High Scores</source>
        <extracomment>Options menu item: empties the champions&apos; table; &amp; marks the access key.</extracomment>
        <translation>&amp;Limpar quadro de campeões</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <extracomment>Menu bar title; &amp; marks the access key.</extracomment>
        <translation>&amp;Informações</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Info menu item; &amp; marks the access key.</extracomment>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <extracomment>Info menu item; &amp; marks the access key.</extracomment>
        <translation>&amp;Como jogar</translation>
    </message>
    <message>
        <source>PAIRLET INFORMATION</source>
        <extracomment>Title of a message box.</extracomment>
        <translation>PAIRLET – INFORMAÇÃO</translation>
    </message>
    <message>
        <source>Make sure the PAIRLET.INI file is in the same directory as the PAIRLET.EXE file.</source>
        <extracomment>Message box: the settings file is missing; the file names stay as they are.</extracomment>
        <translation>Verifique se o arquivo PAIRLET.INI está na mesma pasta que o arquivo PAIRLET.EXE.</translation>
    </message>
    <message>
        <source>The champions are kept in %1: %2 can be changed by other users.</source>
        <extracomment>Message box at start-up: %1 is the champions&apos; file, %2 the folder other users may change.</extracomment>
        <translation>O quadro de campeões fica guardado em %1: outros usuários podem alterar %2.</translation>
    </message>
    <message>
        <source>Pairlet cannot start: these files are missing from %1

%2</source>
        <extracomment>Message box: %1 is the data folder, %2 the missing files&apos; names, between them the separator below.</extracomment>
        <translation>O Pairlet não pode iniciar: estes arquivos estão faltando em %1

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
        <translation>Não foi possível salvar o quadro de campeões e as configurações em %1:
%2</translation>
    </message>
    <message>
        <source>The champions and settings could not be saved: there is no home folder (HOME is not set).</source>
        <extracomment>Message box: HOME is the environment variable, kept as it is.</extracomment>
        <translation>Não foi possível salvar o quadro de campeões e as configurações: não há pasta pessoal (HOME não está definida).</translation>
    </message>
    <message>
        <source>The champions could not be reset in %1:
%2</source>
        <extracomment>Message box: %1 is the settings file, %2 the reason (e.g. &quot;Permission denied&quot;).</extracomment>
        <translation>Não foi possível limpar o quadro de campeões em %1:
%2</translation>
    </message>
    <message>
        <source>The champions could not be reset: there is no home folder (HOME is not set).</source>
        <extracomment>Message box: HOME is the environment variable, kept as it is.</extracomment>
        <translation>Não foi possível limpar o quadro de campeões: não há pasta pessoal (HOME não está definida).</translation>
    </message>
    <message>
        <source>Clicks: %1</source>
        <extracomment>Bottom-left panel of a one-player game, 169x41 px (inner room 161x33), Liberation Sans bold 11 px; %1 is the count.</extracomment>
        <translation>Cliques: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <extracomment>Bottom-right panel of a one-player game, 169x41 px (inner room 161x33), Liberation Sans bold 11 px; %1 is the count.</extracomment>
        <translation>Pares: %1</translation>
    </message>
    <message>
        <source>S&amp;et...</source>
        <extracomment>The last item of the 0ptions menu: opens the window that picks the set of sounds and pictures; &amp; marks its access key (no other 0ptions item uses E).</extracomment>
        <translation>&amp;Conjunto...</translation>
    </message>
    <message>
        <source>Sound P&amp;ositions</source>
        <extracomment>0ptions menu item: each board button&apos;s sound heard from its column&apos;s place, left to right.</extracomment>
        <translation>&amp;Posição dos sons</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be reset: there is no home folder.</source>
        <translation>Não foi possível limpar o quadro de campeões do conjunto: não há pasta pessoal.</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be reset in %1:
%2</source>
        <extracomment>A message; %1 is the file of the set&apos;s champions, %2 why it could not be written.</extracomment>
        <translation>Não foi possível limpar o quadro de campeões do conjunto em %1:
%2</translation>
    </message>
    <message>
        <source>Sound positions on</source>
        <extracomment>Spoken by the screen reader as the Sound Positions item is ticked.</extracomment>
        <translation>Posição dos sons ativada</translation>
    </message>
    <message>
        <source>Sound positions off</source>
        <translation>Posição dos sons desativada</translation>
    </message>
    <message>
        <source>The sound positions could not be remembered in %1:
%2</source>
        <extracomment>A message box: the sound positions choice could not be written; %1 the file, %2 why.</extracomment>
        <translation>Não foi possível guardar a posição dos sons em %1:
%2</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the board has no picture.</source>
        <extracomment>A message; %1 is the picture&apos;s file.</extracomment>
        <translation>Não foi possível ler a imagem %1: o tabuleiro fica sem imagem.</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be saved: there is no home folder.</source>
        <translation>Não foi possível salvar o quadro de campeões do conjunto: não há pasta pessoal.</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be saved to %1:
%2</source>
        <extracomment>A message; %1 is the file of the set&apos;s champions, %2 why it could not be written.</extracomment>
        <translation>Não foi possível salvar o quadro de campeões do conjunto em %1:
%2</translation>
    </message>
    <message>
        <source>The folder of the set %1 is gone (%2): the game&apos;s own set is played again.</source>
        <extracomment>A message; %1 is the set&apos;s name and %2 its folder.</extracomment>
        <translation>A pasta do conjunto %1 sumiu (%2): o conjunto do próprio jogo volta a ser usado.</translation>
    </message>
    <message>
        <source>The game&apos;s own set is played again.</source>
        <extracomment>Follows the message that a set has too few sounds for the board chosen.</extracomment>
        <translation>O conjunto do próprio jogo volta a ser usado.</translation>
    </message>
    <message>
        <source>The game&apos;s own set</source>
        <extracomment>The first row of the set window: the game&apos;s own sounds and pictures.</extracomment>
        <translation>O conjunto do próprio jogo</translation>
    </message>
    <message>
        <source>24 sounds, 24 pictures. Boards: 12 and 48 buttons.</source>
        <translation>24 sons, 24 imagens. Tabuleiros: 12 e 48 botões.</translation>
    </message>
    <message>
        <source>The set&apos;s folder %1 is gone.</source>
        <extracomment>A message; %1 is the set&apos;s folder.</extracomment>
        <translation>A pasta %1 do conjunto sumiu.</translation>
    </message>
    <message>
        <source>Loading the set %1...</source>
        <extracomment>The progress window while a set&apos;s sounds are read; %1 is the set&apos;s name.</extracomment>
        <translation>Carregando o conjunto %1...</translation>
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
        <translation>Parte do conjunto %1 ficou de fora:

%2</translation>
    </message>
    <message>
        <source>%1: cannot be read; this set&apos;s champions are not kept</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file of the set&apos;s champions.</extracomment>
        <translation>%1: não pode ser lido; o quadro de campeões deste conjunto não é guardado</translation>
    </message>
</context>
<context>
    <name>pairlet::TopTenDialog</name>
    <message>
        <source>PAIRLET CHAMPS</source>
        <extracomment>Title of the champions&apos; table window (257 px wide).</extracomment>
        <translation>CAMPEÕES DO PAIRLET</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column header 121x17 px, Liberation Sans bold 11 px.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column header 121x17 px, Liberation Sans bold 11 px.</extracomment>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 241x29 px, Liberation Sans bold 11 px.</extracomment>
        <translation>OK</translation>
    </message>
</context>
</TS>
