<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>ABOUT PAIRLET</source>
        <extracomment>Title of the About window (234 px wide).</extracomment>
        <translation>关于 PAIRLET</translation>
    </message>
    <message>
        <source>PAIRLET</source>
        <extracomment>About: the game&apos;s name, label 161x17 px, Liberation Sans bold 16 px; kept as it is unless your script has no capitals.</extracomment>
        <translation>PAIRLET</translation>
    </message>
    <message>
        <source>Version 5.0</source>
        <extracomment>About: label 161x17 px, Liberation Sans bold 13 px.</extracomment>
        <translation>版本 5.0</translation>
    </message>
    <message>
        <source>A MultiMedia Game of Concentration</source>
        <extracomment>About: label 161x25 px (two lines at most), Liberation Sans bold 11 px.</extracomment>
        <translation>多媒体专注力游戏</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 105x33 px, Liberation Sans bold 11 px.</extracomment>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pairlet [--help | --version]</source>
        <extracomment>pairlet --help and a wrong argument: the usage line. Keep &quot;pairlet&quot;, &quot;--help&quot; and &quot;--version&quot; as they are.</extracomment>
        <translation>用法：pairlet [--help | --version]</translation>
    </message>
    <message>
        <source>Pairlet is a memory game played by ear: find the buttons whose sounds match
and uncover the hidden picture. Start it without arguments to play.</source>
        <extracomment>pairlet --help, printed in a terminal: keep the line break and lines under 80 characters.</extracomment>
        <translation>Pairlet 是一款用耳朵玩的记忆游戏：找出声音相同的按钮，
揭开隐藏的图画。不带参数启动它，就可以开始玩了。</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <extracomment>pairlet --help: what --help does; the column starts after &quot; --version &quot;.</extracomment>
        <translation>显示此帮助并退出</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>pairlet --help: what --version does.</extracomment>
        <translation>显示版本并退出</translation>
    </message>
    <message>
        <source>  --set NAME-OR-FOLDER
             play a set of your own sounds and pictures: a set&apos;s name or
             folder (see &quot;Make your own set&quot; in the README)
</source>
        <extracomment>pairlet --help: what --set does, aligned with the lines above; keep &quot;--set NAME-OR-FOLDER&quot; and the README&apos;s section title &quot;Make your own set&quot; as they are, and lines under 80 characters.</extracomment>
        <translation>  --set NAME-OR-FOLDER
             用你自己的声音图画集来玩：给出集的名称或文件夹
             （见 README 中的“Make your own set”）
</translation>
    </message>
</context>
<context>
    <name>GameNarrator</name>
    <message numerus="yes">
        <source>Player 1 has %n pair</source>
        <extracomment>The review key (F2), two players: player 1&apos;s pairs, e.g. &quot;Player 1 has 1 pair&quot;.</extracomment>
        <translation>
            <numerusform>玩家 1 有 %n 对</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 1 has %n pairs</source>
        <translation>
            <numerusform>玩家 1 有 %n 对</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 has %n pair</source>
        <extracomment>The review key (F2), two players: player 2&apos;s pairs, e.g. &quot;Player 2 has 1 pair&quot;.</extracomment>
        <translation>
            <numerusform>玩家 2 有 %n 对</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 has %n pairs</source>
        <translation>
            <numerusform>玩家 2 有 %n 对</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n click</source>
        <extracomment>The review key (F2), one player: the clicks so far, &quot;1 click&quot;.</extracomment>
        <translation>
            <numerusform>%n 次点击</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clicks</source>
        <translation>
            <numerusform>%n 次点击</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pair found</source>
        <extracomment>The review key (F2), one player: the pairs found so far, &quot;1 pair found&quot;.</extracomment>
        <translation>
            <numerusform>已找到 %n 对</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs found</source>
        <translation>
            <numerusform>已找到 %n 对</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, %n left.</source>
        <extracomment>The review key (F2), one player: %1 the clicks (&quot;12 clicks&quot;), %2 the pairs found (&quot;3 pairs found&quot;), %n the pairs still on the board.</extracomment>
        <translation>
            <numerusform>%1，%2，还剩 %n 对。</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>The review key (F2), two players, once the game is over; the pairs follow.</extracomment>
        <translation>游戏结束</translation>
    </message>
    <message>
        <source>Player 1 to play</source>
        <extracomment>The review key (F2), two players: whose turn it is; the pairs follow.</extracomment>
        <translation>轮到玩家 1</translation>
    </message>
    <message>
        <source>Player 2 to play</source>
        <extracomment>The review key (F2), two players: whose turn it is; the pairs follow.</extracomment>
        <translation>轮到玩家 2</translation>
    </message>
    <message>
        <source>no clues yet</source>
        <extracomment>The review key (F2), two players: no clue to the hidden picture is uncovered yet.</extracomment>
        <translation>还没有提示</translation>
    </message>
    <message>
        <source>clues: %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>%1; %2, %3; %4.</source>
        <extracomment>The review key (F2), two players, one sentence: %1 whose turn (&quot;Player 2 to play&quot; or &quot;Game over&quot;), %2 and %3 both players&apos; pairs (&quot;Player 1 has 3 pairs&quot;), %4 the clues (&quot;clues: an animal&quot;).</extracomment>
        <translation>%1；%2，%3；%4。</translation>
    </message>
</context>
<context>
    <name>Guess</name>
    <message>
        <source>Guess the picture</source>
        <extracomment>The guess box&apos;s name, read by screen readers (the box has no title bar).</extracomment>
        <translation>猜图画</translation>
    </message>
    <message>
        <source>Type in what the picture is:</source>
        <extracomment>Label over the guess&apos;s text box, 241x25 px, Liberation Sans bold 16 px, one line.</extracomment>
        <translation>写下图画上是什么：</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button 113x33 px, Liberation Sans bold 13 px.</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 113x33 px, Liberation Sans bold 13 px.</extracomment>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>HOW TO WIN</source>
        <extracomment>How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.</extracomment>
        <translation>怎样获胜</translation>
    </message>
    <message>
        <source>Uncover the picture under the buttons and you win.  The fewer mouse clicks it takes to uncover the picture the better.</source>
        <extracomment>How to Play: the text under &quot;HOW TO WIN&quot;, wrapped in a label 377x41 px (3 lines), Liberation Sans bold 11 px.</extracomment>
        <translation>揭开按钮下面的图画，你就赢了。揭开图画用的鼠标点击次数越少越好。</translation>
    </message>
    <message>
        <source>SINGLE PLAYER MODE</source>
        <extracomment>How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.</extracomment>
        <translation>单人模式</translation>
    </message>
    <message>
        <source>Click on a button with the left mouse button and a sound and animation will play.  Click on another button with the left mouse button and another sound and animation will play.  If the sounds and animations match the buttons will dissapear and a portion of the picture under the buttons will be displayed.</source>
        <extracomment>How to Play: the text under &quot;SINGLE PLAYER MODE&quot;, wrapped in a label 377x81 px (6 lines), Liberation Sans bold 11 px.</extracomment>
        <translation>用鼠标左键点击一个按钮，就会播放一个声音和一段动画。再用鼠标左键点击另一个按钮，又会播放另一个声音和另一段动画。如果两个声音和动画相同，这两个按钮就会消失，露出下面图画的一部分。</translation>
    </message>
    <message>
        <source>TWO PLAYER COMPETITION</source>
        <extracomment>How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.</extracomment>
        <translation>双人比赛</translation>
    </message>
    <message>
        <source>Each player takes turns picking sets of buttons. When a player finds a match they get another play.  If a player believes they know what the picture is under the buttons they may attempt a guess by clicking on the Guess button.  The player with the most matches once the picture is uncovered or the player that can guess what the picture is, is the winner.</source>
        <extracomment>How to Play: the text under &quot;TWO PLAYER COMPETITION&quot;, wrapped in a label 377x97 px (7 lines), Liberation Sans bold 11 px. &quot;Guess&quot; is the button&apos;s name (&quot;Guess?&quot;).</extracomment>
        <translation>两名玩家轮流选择按钮，每次选两个。找到一对的玩家可以再玩一次。如果玩家觉得自己知道按钮下面是什么图画，可以点击“猜一猜？”按钮试着猜。图画全部揭开时，找到最多对的玩家获胜；猜中图画的玩家也获胜。</translation>
    </message>
    <message>
        <source>Pairlet icon</source>
        <extracomment>Read by screen readers: the game&apos;s icon on the How to Play and About windows.</extracomment>
        <translation>Pairlet 图标</translation>
    </message>
    <message>
        <source>HOW TO PLAY PAIRLET</source>
        <extracomment>Title of the How to Play window (481 px wide).</extracomment>
        <translation>PAIRLET 玩法</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <extracomment>Button 437x29 px, Liberation Sans bold 11 px.</extracomment>
        <translation>返回游戏</translation>
    </message>
</context>
<context>
    <name>Intro</name>
    <message>
        <source>WELCOME TO PAIRLET</source>
        <extracomment>Title of the opening window (337 px wide).</extracomment>
        <translation>欢迎来到 PAIRLET</translation>
    </message>
    <message>
        <source>PAIRLET</source>
        <extracomment>The game&apos;s name on the opening window, panel 273x25 px; kept as it is unless your script has no capitals.</extracomment>
        <translation>PAIRLET</translation>
    </message>
    <message>
        <source>A MultiMedia Game of Concentration</source>
        <extracomment>Under the game&apos;s name on the opening window, panel 273x25 px (inner room 269x21), Liberation Sans bold 11 px.</extracomment>
        <translation>多媒体专注力游戏</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <extracomment>Button 289x33 px, Liberation Sans bold 11 px.</extracomment>
        <translation>继续</translation>
    </message>
    <message>
        <source>Pairlet<byte value="xd"/>Version 3.2</source>
        <extracomment>The opening window&apos;s title panel, 289x65 px: two lines, parted by the carriage return in the text; keep it.</extracomment>
        <translation>Pairlet<byte value="xd"/>版本 3.2</translation>
    </message>
    <message>
        <source>Sounds-N-Pairlet runs best using 256 Colors or more</source>
        <extracomment>Message box on a screen of 16 colours or fewer.</extracomment>
        <translation>Sounds-N-Pairlet 在 256 色或更多颜色下运行效果最好</translation>
    </message>
    <message>
        <source>SOUNDS-N-PAIRLET INFORMATION</source>
        <extracomment>Title of a message box.</extracomment>
        <translation>SOUNDS-N-PAIRLET 信息</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>Set %1: %n sounds, ready.</source>
        <extracomment>Said by the screen reader once a chosen set is loaded and dealt; %1 is the set&apos;s name, %n its number of different sounds.</extracomment>
        <translation>
            <numerusform>声音图画集 %1：%n 种声音，已就绪。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The last line of the list of a set&apos;s problems; %n is how many more there are.</extracomment>
        <translation>
            <numerusform>还有 %n 个问题</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>there is no file to write</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>没有可以写入的文件</translation>
    </message>
    <message>
        <source>the new file could not be read back</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>无法读回新写入的文件</translation>
    </message>
    <message>
        <source>other copies of Pairlet kept replacing it</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>同时运行的其他 Pairlet 不断替换了它</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Player 1</source>
        <extracomment>Spoken: a player, put in the sentences below as %1.</extracomment>
        <translation>玩家 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>Spoken: a player, put in the sentences below as %1.</extracomment>
        <translation>玩家 2</translation>
    </message>
    <message numerus="yes">
        <source>%n clicks.</source>
        <extracomment>Spoken after each click: the clicks so far.</extracomment>
        <translation>
            <numerusform>%n 次点击。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n buttons.</source>
        <extracomment>Spoken as a board is dealt; %n is 12 or 48.</extracomment>
        <translation>
            <numerusform>新游戏，%n 个按钮。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <extracomment>Spoken: whose turn it is; %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>轮到%1。</translation>
    </message>
    <message>
        <source>Face up.</source>
        <extracomment>Spoken: a first button of two turned face up.</extracomment>
        <translation>已翻开。</translation>
    </message>
    <message numerus="yes">
        <source>Match! All %n pairs found.</source>
        <extracomment>Spoken: the last pair is found; %n is 6 or 24.</extracomment>
        <translation>
            <numerusform>配对成功！%n 对全部找到了。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Match! %n pairs found, %1 left.</source>
        <extracomment>Spoken: a pair is found; %n is the pairs found so far, %1 the pairs still hidden.</extracomment>
        <translation>
            <numerusform>配对成功！已找到 %n 对，还剩 %1 对。</numerusform>
        </translation>
    </message>
    <message>
        <source>No match.</source>
        <extracomment>Spoken: the two buttons turned up do not match.</extracomment>
        <translation>不是一对。</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n pairs.</source>
        <extracomment>Spoken in a two-player game: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;, %n the pairs they found.</extracomment>
        <translation>
            <numerusform>%1 有 %n 对。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won in %n clicks!</source>
        <extracomment>Spoken: a one-player game is won; %n is the clicks it took.</extracomment>
        <translation>
            <numerusform>你用 %n 次点击就赢了！</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 guessed right!</source>
        <extracomment>Spoken: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>%1 猜对了！</translation>
    </message>
    <message>
        <source>%1 guessed wrong.</source>
        <extracomment>Spoken: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>%1 猜错了。</translation>
    </message>
    <message>
        <source>Game over: Player 1 wins.</source>
        <extracomment>Spoken: the end of a two-player game.</extracomment>
        <translation>游戏结束：玩家 1 获胜。</translation>
    </message>
    <message>
        <source>Game over: Player 2 wins.</source>
        <extracomment>Spoken: the end of a two-player game.</extracomment>
        <translation>游戏结束：玩家 2 获胜。</translation>
    </message>
    <message>
        <source>Game over: a tie.</source>
        <extracomment>Spoken: the end of a two-player game, both players with as many pairs.</extracomment>
        <translation>游戏结束：平局。</translation>
    </message>
    <message>
        <source>Two-player competition.</source>
        <extracomment>Spoken: the mode chosen in the Options menu.</extracomment>
        <translation>双人比赛。</translation>
    </message>
    <message>
        <source>One player.</source>
        <extracomment>Spoken: the mode chosen in the Options menu.</extracomment>
        <translation>单人游戏。</translation>
    </message>
    <message numerus="yes">
        <source>New champion: number %1 of 10, %n clicks.</source>
        <extracomment>Spoken: a name is filed in the champions&apos; table; %1 is its place (1 to 10), %n the clicks.</extracomment>
        <translation>
            <numerusform>新冠军：第 %1 名（共 10 名），%n 次点击。</numerusform>
        </translation>
    </message>
    <message>
        <source>Clue: %1.</source>
        <extracomment>Spoken: a clue to the hidden picture; %1 is the clue&apos;s words.</extracomment>
        <translation>提示：%1。</translation>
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
        <translation>已翻开</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>Read with a board button: its face is turned down.</extracomment>
        <translation>未翻开</translation>
    </message>
    <message>
        <source>Button %1, row %2, column %3</source>
        <extracomment>A board button&apos;s name: %1 is its number along the rows, %2 its row (from the top), %3 its column (from the left).</extracomment>
        <translation>按钮 %1，第 %2 行，第 %3 列</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <extracomment>The name of the picture under the buttons.</extracomment>
        <translation>隐藏的图画</translation>
    </message>
    <message>
        <source>Button %1</source>
        <extracomment>The name of a board button not on the board now; %1 is its number.</extracomment>
        <translation>按钮 %1</translation>
    </message>
    <message>
        <source>Clues: %1</source>
        <extracomment>The picture&apos;s description: %1 is the clues read so far, each after the other with the separator below.</extracomment>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>What stands between two clues in &quot;Clues: %1&quot;.</extracomment>
        <translation>；</translation>
    </message>
    <message>
        <source>%1, tie</source>
        <extracomment>A player&apos;s panel&apos;s name once a game ends level; %1 is the panel&apos;s caption (&quot;Player No.1&quot;).</extracomment>
        <translation>%1，平局</translation>
    </message>
    <message>
        <source>%1, winner</source>
        <extracomment>The winner&apos;s panel&apos;s name; %1 is the panel&apos;s caption (&quot;Player No.1&quot;).</extracomment>
        <translation>%1，获胜</translation>
    </message>
    <message>
        <source>%1, to play</source>
        <extracomment>The panel&apos;s name of the player whose turn it is; %1 is the panel&apos;s caption (&quot;Player No.1&quot;).</extracomment>
        <translation>轮到%1</translation>
    </message>
    <message>
        <source>matches of Player No.1</source>
        <extracomment>The description of the left count panel in a two-player game, which shows a bare number.</extracomment>
        <translation>1 号玩家的配对数</translation>
    </message>
    <message>
        <source>matches of Player No.2</source>
        <extracomment>The description of the right count panel in a two-player game, which shows a bare number.</extracomment>
        <translation>2 号玩家的配对数</translation>
    </message>
</context>
<context>
    <name>SetChooser</name>
    <message>
        <source>CHOOSE A SET</source>
        <extracomment>Title of the window that picks the set of sounds and pictures played.</extracomment>
        <translation>选择声音图画集</translation>
    </message>
    <message>
        <source>&amp;Sets of sounds and pictures:</source>
        <extracomment>Above the list of sets in the set window; &amp; marks the access key.</extracomment>
        <translation>声音图画集(&amp;S)：</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>The screen reader&apos;s name of the list of sets.</extracomment>
        <translation>声音图画集</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The set window&apos;s button that plays the selected set.</extracomment>
        <translation>开始</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The set window&apos;s button that closes it without a change.</extracomment>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SetSounds</name>
    <message>
        <source>cannot be opened</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: the file could not be opened.</extracomment>
        <translation>无法打开</translation>
    </message>
    <message>
        <source>is empty</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>是空的</translation>
    </message>
    <message>
        <source>cannot be decoded (not a sound file)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: it is not in a format the game reads.</extracomment>
        <translation>无法解码（不是声音文件）</translation>
    </message>
    <message>
        <source>has no channels</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>没有声道</translation>
    </message>
    <message>
        <source>has too many channels</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>声道太多</translation>
    </message>
    <message>
        <source>has an impossible sample rate</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: its sample rate is not a real one.</extracomment>
        <translation>采样率不合理</translation>
    </message>
    <message>
        <source>is longer than an hour</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>长度超过一小时</translation>
    </message>
    <message>
        <source>holds no sound (it may be truncated)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: the file holds no samples (or is cut short).</extracomment>
        <translation>不含声音（可能被截断了）</translation>
    </message>
    <message>
        <source>is silent</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>没有声音</translation>
    </message>
    <message>
        <source>was not read (the loading was stopped)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: the player stopped the loading.</extracomment>
        <translation>未读取（加载已停止）</translation>
    </message>
    <message>
        <source>cannot be read (not enough memory)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>无法读取（内存不足）</translation>
    </message>
    <message>
        <source>cannot be decoded (%1 is not installed)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded; %1 is a library&apos;s file name, e.g. libsndfile.so.1.</extracomment>
        <translation>无法解码（未安装 %1）</translation>
    </message>
</context>
<context>
    <name>Sets</name>
    <message>
        <source>The set %1 cannot be played: the folder cannot be read.</source>
        <extracomment>A message when the set named on the command line or chosen before cannot be read; %1 is its folder and why.</extracomment>
        <translation>无法使用声音图画集 %1：无法读取文件夹。</translation>
    </message>
    <message>
        <source>The set %1 cannot be played: it holds no sound files.</source>
        <extracomment>A message; %1 is the set&apos;s folder.</extracomment>
        <translation>无法使用声音图画集 %1：其中没有声音文件。</translation>
    </message>
    <message>
        <source>There is no set named %1: the game&apos;s own sounds are played.</source>
        <extracomment>A message when no set has this name; %1 is the name given.</extracomment>
        <translation>没有名为 %1 的声音图画集：将使用游戏自带的声音。</translation>
    </message>
    <message numerus="yes">
        <source>%n sound files</source>
        <extracomment>In the set window: how many sound files a set holds.</extracomment>
        <translation>
            <numerusform>%n 个声音文件</numerusform>
        </translation>
    </message>
    <message>
        <source>Boards: 12 and 48 buttons.</source>
        <extracomment>In the set window: the set can deal both boards.</extracomment>
        <translation>棋盘：12 个和 48 个按钮。</translation>
    </message>
    <message>
        <source>Boards: 12 buttons (48 need 24 different sounds).</source>
        <extracomment>In the set window: the set can deal only the small board.</extracomment>
        <translation>棋盘：12 个按钮（48 个按钮需要 24 种不同的声音）。</translation>
    </message>
    <message>
        <source>Boards: none (12 buttons need 6 different sounds).</source>
        <extracomment>In the set window: the set cannot deal any board.</extracomment>
        <translation>棋盘：无（12 个按钮需要 6 种不同的声音）。</translation>
    </message>
    <message numerus="yes">
        <source>The set %1 has %n different sounds: a board of %2 buttons needs %3.</source>
        <extracomment>A message; %1 is the set&apos;s name, %n its number of different sounds, %2 the buttons of the board and %3 the sounds that board needs.</extracomment>
        <translation>
            <numerusform>声音图画集 %1 只有 %n 种不同的声音：%2 个按钮的棋盘需要 %3 种。</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be played</source>
        <extracomment>Follows a sound file&apos;s name in the list of what a set left out.</extracomment>
        <translation>无法播放</translation>
    </message>
    <message numerus="yes">
        <source>, %n pictures</source>
        <extracomment>In the set window, after the sound files: how many pictures a set holds.</extracomment>
        <translation>
            <numerusform>，%n 幅图画</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 line %2: the line is longer than %3 characters</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the most characters a line may have.</extracomment>
        <translation>%1 第 %2 行：该行超过 %3 个字符</translation>
    </message>
    <message>
        <source>%1 line %2: the line is not UTF-8 text</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 第 %2 行：该行不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>%1 line %2: the line holds a control character</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 第 %2 行：该行含有控制字符</translation>
    </message>
    <message>
        <source>%1 line %2: a section&apos;s name must end with &apos;]&apos;</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number. &quot;]&quot; is written in the file as it is.</extracomment>
        <translation>%1 第 %2 行：节名必须以 &apos;]&apos; 结尾</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a picture&apos;s file name</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the name written after &quot;picture&quot;.</extracomment>
        <translation>%1 第 %2 行：“%3”不是图画的文件名</translation>
    </message>
    <message>
        <source>%1 line %2: more than %3 pictures</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the most pictures a set may describe.</extracomment>
        <translation>%1 第 %2 行：图画超过 %3 幅</translation>
    </message>
    <message>
        <source>%1 line %2: unknown section [%3] (known: [set], [picture FILE])</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the section&apos;s name as written. The bracketed names are written in the file as they are.</extracomment>
        <translation>%1 第 %2 行：未知的节 [%3]（已知的有：[set]、[picture FILE]）</translation>
    </message>
    <message>
        <source>%1 line %2: expected key=value</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number. &quot;key=value&quot; is how a line of the file is written.</extracomment>
        <translation>%1 第 %2 行：应为 key=value</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot;: a language is written key[de]</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key as written. &quot;key[de]&quot; is written in the file as it is.</extracomment>
        <translation>%1 第 %2 行：“%3”：语言应写作 key[de]</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; comes before any [set] or [picture FILE] section</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. The bracketed names are written in the file as they are.</extracomment>
        <translation>%1 第 %2 行：“%3”出现在所有 [set] 或 [picture FILE] 节之前</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; has no value</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key.</extracomment>
        <translation>%1 第 %2 行：“%3”没有值</translation>
    </message>
    <message>
        <source>%1 line %2: the set is named twice; the first name is kept</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 第 %2 行：声音图画集的名称写了两次；保留第一个</translation>
    </message>
    <message>
        <source>%1 line %2: unknown key &quot;%3&quot; in [set] (known: name, author, licence)</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. &quot;[set]&quot; and the known keys are written in the file as they are.</extracomment>
        <translation>%1 第 %2 行：[set] 中有未知的键“%3”（已知的有：name、author、licence）</translation>
    </message>
    <message>
        <source>%1 line %2: unknown key &quot;%3&quot; in a picture (known: answer, clue)</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. The known keys are written in the file as they are.</extracomment>
        <translation>%1 第 %2 行：图画中有未知的键“%3”（已知的有：answer、clue）</translation>
    </message>
    <message>
        <source>%1 line %2: more than %3 of &quot;%4&quot; for one picture</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 how many a picture may have, %4 the key (&quot;answer&quot; or &quot;clue&quot;).</extracomment>
        <translation>%1 第 %2 行：一幅图画的“%4”超过 %3 个</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines could not be read</source>
        <extracomment>The last line of the list of a set.ini&apos;s problems; %1 is the file (set.ini), %n how many more lines.</extracomment>
        <translation>
            <numerusform>%1：另有 %n 行无法读取</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: is larger than %2 KiB and was not read</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 its largest size in KiB.</extracomment>
        <translation>%1：大于 %2 KiB，未读取</translation>
    </message>
    <message>
        <source>%1: %2; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 why it cannot be read (the system&apos;s words).</extracomment>
        <translation>%1：%2；读取声音图画集时略过了它</translation>
    </message>
    <message>
        <source>%1: not a regular file; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini).</extracomment>
        <translation>%1：不是普通文件；读取声音图画集时略过了它</translation>
    </message>
    <message>
        <source>%1: is larger than %2 KiB; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 its largest size in KiB.</extracomment>
        <translation>%1：大于 %2 KiB；读取声音图画集时略过了它</translation>
    </message>
    <message>
        <source>%1: [picture %2] names no picture of the set</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the picture it describes, which is not in the set&apos;s folder. &quot;[picture ...]&quot; is written in the file as it is.</extracomment>
        <translation>%1：[picture %2] 没有对应声音图画集中的任何图画</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is a file of the set, %2 why it cannot be read (the system&apos;s words).</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1: is larger than %2 MiB and was left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is a sound file or picture of the set, %2 the largest size of such a file in MiB.</extracomment>
        <translation>%1：大于 %2 MiB，已略过</translation>
    </message>
    <message>
        <source>%1: more than %2 sound files; the rest were left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the set&apos;s folder, %2 the most sound files a set may have.</extracomment>
        <translation>%1：声音文件超过 %2 个；其余的已略过</translation>
    </message>
    <message>
        <source>%1: more than %2 pictures; the rest were left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the set&apos;s folder, %2 the most pictures a set may have.</extracomment>
        <translation>%1：图画超过 %2 幅；其余的已略过</translation>
    </message>
</context>
<context>
    <name>pairlet::ChampDialog</name>
    <message>
        <source>New champion</source>
        <extracomment>The name box&apos;s name, read by screen readers (the box has no title bar).</extracomment>
        <translation>新冠军</translation>
    </message>
    <message>
        <source>You are a Champion!! Enter Your Name</source>
        <extracomment>Label 169x33 px, two centred lines at most, Liberation Sans bold 13 px.</extracomment>
        <translation>你是冠军！！请输入你的名字</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 217x25 px, Liberation Sans bold 11 px.</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Please type in your name</source>
        <extracomment>Message box: the champion&apos;s name is empty.</extracomment>
        <translation>请输入你的名字</translation>
    </message>
    <message>
        <source>No Name</source>
        <extracomment>Title of the message box: the champion&apos;s name is empty.</extracomment>
        <translation>没有名字</translation>
    </message>
    <message>
        <source>Please use less than 17 characters</source>
        <extracomment>Message box: the champion&apos;s name is over 16 characters.</extracomment>
        <translation>请使用少于 17 个字符</translation>
    </message>
    <message>
        <source>Name To Long</source>
        <extracomment>Title of the message box: the name is too long (spelled &quot;To&quot; in English, kept).</extracomment>
        <translation>名字太长</translation>
    </message>
    <message>
        <source>Please do not use a comma in your name</source>
        <extracomment>Message box: the champion&apos;s name has a comma, which the champions&apos; file cannot keep.</extracomment>
        <translation>名字里请不要使用逗号</translation>
    </message>
    <message>
        <source>Don&apos;t Use Commas</source>
        <extracomment>Title of the message box: the name has a comma.</extracomment>
        <translation>不要使用逗号</translation>
    </message>
</context>
<context>
    <name>pairlet::ChampionsGrid</name>
    <message>
        <source>Rank</source>
        <extracomment>Read by screen readers: the champions&apos; table&apos;s first column, the places 1 to 10.</extracomment>
        <translation>名次</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Read by screen readers: a row of the champions&apos; table; %1 is the place, %2 the name, %3 the score.</extracomment>
        <translation>%1，%2，%3</translation>
    </message>
    <message>
        <source>%1, new</source>
        <extracomment>Read by screen readers: the row just filed; %1 is the row as above.</extracomment>
        <translation>%1，新上榜</translation>
    </message>
    <message>
        <source>Champions</source>
        <extracomment>Read by screen readers: the champions&apos; table&apos;s name.</extracomment>
        <translation>冠军榜</translation>
    </message>
    <message>
        <source>new champion</source>
        <extracomment>The champions table: read after each cell of the row the game just filed, as the arrow keys walk to it.</extracomment>
        <translation>新冠军</translation>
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
        <translation>新游戏</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Middle button of a two-player game, 88x49 px, Liberation Sans bold 11 px, one line.</extracomment>
        <translation>猜一猜？</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <extracomment>Top-right button: ends the game. 126x49 px in a two-player game, Liberation Sans bold 11 px, one line.</extracomment>
        <translation>再见</translation>
    </message>
    <message>
        <source>Player No.1</source>
        <extracomment>Panel of the first player in a two-player game, 65x41 px (inner room 57x33), Liberation Sans bold 11 px, wraps.</extracomment>
        <translation>1 号玩家</translation>
    </message>
    <message>
        <source>Player No.2</source>
        <extracomment>Panel of the second player in a two-player game, 65x41 px (inner room 57x33), Liberation Sans bold 11 px, wraps.</extracomment>
        <translation>2 号玩家</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar title; &amp; marks the access key (Alt+letter).</extracomment>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>File menu item; &amp; marks the access key.</extracomment>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu item; &amp; marks the access key.</extracomment>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;0ptions</source>
        <extracomment>Menu bar title, written with a zero in English (its access key is Alt+0); &amp; marks the access key.</extracomment>
        <translation>选项(&amp;O)</translation>
    </message>
    <message>
        <source>Car&amp;toons</source>
        <extracomment>Options menu item: the picture library of drawings; &amp; marks the access key.</extracomment>
        <translation>卡通画(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Photographs</source>
        <extracomment>Options menu item: the picture library of photographs; &amp; marks the access key.</extracomment>
        <translation>照片(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;12-Buttons (4 x 3)</source>
        <extracomment>Options menu item: the small board, 4 columns by 3 rows; &amp; marks the access key.</extracomment>
        <translation>&amp;12 个按钮 (4 x 3)</translation>
    </message>
    <message>
        <source>&amp;48-Buttons (8 x 6)</source>
        <extracomment>Options menu item: the large board, 8 columns by 6 rows; &amp; marks the access key.</extracomment>
        <translation>&amp;48 个按钮 (8 x 6)</translation>
    </message>
    <message>
        <source>&amp;2-Player Competition</source>
        <extracomment>Options menu item: two players take turns; &amp; marks the access key.</extracomment>
        <translation>双人比赛(&amp;2)</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <extracomment>Options menu item: shows the champions&apos; table; &amp; marks the access key.</extracomment>
        <translation>冠军榜(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset High Scores</source>
        <extracomment>Options menu item: empties the champions&apos; table; &amp; marks the access key.</extracomment>
        <translation>清空冠军榜(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <extracomment>Menu bar title; &amp; marks the access key.</extracomment>
        <translation>信息(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Info menu item; &amp; marks the access key.</extracomment>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <extracomment>Info menu item; &amp; marks the access key.</extracomment>
        <translation>玩法(&amp;H)</translation>
    </message>
    <message>
        <source>PAIRLET INFORMATION</source>
        <extracomment>Title of a message box.</extracomment>
        <translation>PAIRLET 信息</translation>
    </message>
    <message>
        <source>Make sure the PAIRLET.INI file is in the same directory as the PAIRLET.EXE file.</source>
        <extracomment>Message box: the settings file is missing; the file names stay as they are.</extracomment>
        <translation>请确认 PAIRLET.INI 文件和 PAIRLET.EXE 文件在同一个文件夹中。</translation>
    </message>
    <message>
        <source>The champions are kept in %1: %2 can be changed by other users.</source>
        <extracomment>Message box at start-up: %1 is the champions&apos; file, %2 the folder other users may change.</extracomment>
        <translation>冠军榜保存在 %1 中：其他用户可以更改 %2。</translation>
    </message>
    <message>
        <source>Pairlet cannot start: these files are missing from %1

%2</source>
        <extracomment>Message box: %1 is the data folder, %2 the missing files&apos; names, between them the separator below.</extracomment>
        <translation>Pairlet 无法启动：%1 中缺少以下文件

%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>The champions and settings could not be saved to %1:
%2</source>
        <extracomment>Message box: %1 is the settings file, %2 the reason (e.g. &quot;Permission denied&quot;).</extracomment>
        <translation>无法将冠军榜和设置保存到 %1：
%2</translation>
    </message>
    <message>
        <source>The champions and settings could not be saved: there is no home folder (HOME is not set).</source>
        <extracomment>Message box: HOME is the environment variable, kept as it is.</extracomment>
        <translation>无法保存冠军榜和设置：没有主文件夹（未设置 HOME）。</translation>
    </message>
    <message>
        <source>The champions could not be reset in %1:
%2</source>
        <extracomment>Message box: %1 is the settings file, %2 the reason (e.g. &quot;Permission denied&quot;).</extracomment>
        <translation>无法在 %1 中清空冠军榜：
%2</translation>
    </message>
    <message>
        <source>The champions could not be reset: there is no home folder (HOME is not set).</source>
        <extracomment>Message box: HOME is the environment variable, kept as it is.</extracomment>
        <translation>无法清空冠军榜：没有主文件夹（未设置 HOME）。</translation>
    </message>
    <message>
        <source>Clicks: %1</source>
        <extracomment>Bottom-left panel of a one-player game, 169x41 px (inner room 161x33), Liberation Sans bold 11 px; %1 is the count.</extracomment>
        <translation>点击次数：%1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <extracomment>Bottom-right panel of a one-player game, 169x41 px (inner room 161x33), Liberation Sans bold 11 px; %1 is the count.</extracomment>
        <translation>配对数：%1</translation>
    </message>
    <message>
        <source>S&amp;et...</source>
        <extracomment>The last item of the 0ptions menu: opens the window that picks the set of sounds and pictures; &amp; marks its access key (no other 0ptions item uses E).</extracomment>
        <translation>声音图画集...(&amp;E)</translation>
    </message>
    <message>
        <source>Sound P&amp;ositions</source>
        <extracomment>0ptions menu item: each board button&apos;s sound heard from its column&apos;s place, left to right.</extracomment>
        <translation>声音位置(&amp;O)</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be reset: there is no home folder.</source>
        <translation>无法清空该声音图画集的冠军榜：没有主文件夹。</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be reset in %1:
%2</source>
        <extracomment>A message; %1 is the file of the set&apos;s champions, %2 why it could not be written.</extracomment>
        <translation>无法在 %1 中清空该声音图画集的冠军榜：
%2</translation>
    </message>
    <message>
        <source>Sound positions on</source>
        <extracomment>Spoken by the screen reader as the Sound Positions item is ticked.</extracomment>
        <translation>声音位置已开启</translation>
    </message>
    <message>
        <source>Sound positions off</source>
        <translation>声音位置已关闭</translation>
    </message>
    <message>
        <source>The sound positions could not be remembered in %1:
%2</source>
        <extracomment>A message box: the sound positions choice could not be written; %1 the file, %2 why.</extracomment>
        <translation>无法在 %1 中记住声音位置：
%2</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the board has no picture.</source>
        <extracomment>A message; %1 is the picture&apos;s file.</extracomment>
        <translation>无法读取图画 %1：棋盘上没有图画。</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be saved: there is no home folder.</source>
        <translation>无法保存该声音图画集的冠军榜：没有主文件夹。</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be saved to %1:
%2</source>
        <extracomment>A message; %1 is the file of the set&apos;s champions, %2 why it could not be written.</extracomment>
        <translation>无法将该声音图画集的冠军榜保存到 %1：
%2</translation>
    </message>
    <message>
        <source>The folder of the set %1 is gone (%2): the game&apos;s own set is played again.</source>
        <extracomment>A message; %1 is the set&apos;s name and %2 its folder.</extracomment>
        <translation>声音图画集 %1 的文件夹不见了（%2）：重新使用游戏自带的声音图画集。</translation>
    </message>
    <message>
        <source>The game&apos;s own set is played again.</source>
        <extracomment>Follows the message that a set has too few sounds for the board chosen.</extracomment>
        <translation>重新使用游戏自带的声音图画集。</translation>
    </message>
    <message>
        <source>The game&apos;s own set</source>
        <extracomment>The first row of the set window: the game&apos;s own sounds and pictures.</extracomment>
        <translation>游戏自带的声音图画集</translation>
    </message>
    <message>
        <source>24 sounds, 24 pictures. Boards: 12 and 48 buttons.</source>
        <translation>24 个声音，24 幅图画。棋盘：12 个和 48 个按钮。</translation>
    </message>
    <message>
        <source>The set&apos;s folder %1 is gone.</source>
        <extracomment>A message; %1 is the set&apos;s folder.</extracomment>
        <translation>声音图画集的文件夹 %1 不见了。</translation>
    </message>
    <message>
        <source>Loading the set %1...</source>
        <extracomment>The progress window while a set&apos;s sounds are read; %1 is the set&apos;s name.</extracomment>
        <translation>正在加载声音图画集 %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The progress window&apos;s button that stops loading a set; the game&apos;s set so far stays.</extracomment>
        <translation>取消</translation>
    </message>
    <message>
        <source>Some of the set %1 was left out:

%2</source>
        <extracomment>A message; %1 is the set&apos;s name, then one line a file left out and why.</extracomment>
        <translation>声音图画集 %1 中有一部分被略过了：

%2</translation>
    </message>
    <message>
        <source>%1: cannot be read; this set&apos;s champions are not kept</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file of the set&apos;s champions.</extracomment>
        <translation>%1：无法读取；不会保存此声音图画集的冠军榜</translation>
    </message>
</context>
<context>
    <name>pairlet::TopTenDialog</name>
    <message>
        <source>PAIRLET CHAMPS</source>
        <extracomment>Title of the champions&apos; table window (257 px wide).</extracomment>
        <translation>PAIRLET 冠军榜</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column header 121x17 px, Liberation Sans bold 11 px.</extracomment>
        <translation>名字</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column header 121x17 px, Liberation Sans bold 11 px.</extracomment>
        <translation>成绩</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 241x29 px, Liberation Sans bold 11 px.</extracomment>
        <translation>确定</translation>
    </message>
</context>
</TS>
