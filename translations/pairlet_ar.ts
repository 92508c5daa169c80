<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>About</name>
    <message>
        <source>ABOUT PAIRLET</source>
        <extracomment>Title of the About window (234 px wide).</extracomment>
        <translation>حول PAIRLET</translation>
    </message>
    <message>
        <source>PAIRLET</source>
        <extracomment>About: the game&apos;s name, label 161x17 px, Liberation Sans bold 16 px; kept as it is unless your script has no capitals.</extracomment>
        <translation>PAIRLET</translation>
    </message>
    <message>
        <source>Version 5.0</source>
        <extracomment>About: label 161x17 px, Liberation Sans bold 13 px.</extracomment>
        <translation>الإصدار 5.0</translation>
    </message>
    <message>
        <source>A MultiMedia Game of Concentration</source>
        <extracomment>About: label 161x25 px (two lines at most), Liberation Sans bold 11 px.</extracomment>
        <translation>لعبة تركيز متعددة الوسائط</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 105x33 px, Liberation Sans bold 11 px.</extracomment>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: pairlet [--help | --version]</source>
        <extracomment>pairlet --help and a wrong argument: the usage line. Keep &quot;pairlet&quot;, &quot;--help&quot; and &quot;--version&quot; as they are.</extracomment>
        <translation>الاستخدام: pairlet [--help | --version]</translation>
    </message>
    <message>
        <source>Pairlet is a memory game played by ear: find the buttons whose sounds match
and uncover the hidden picture. Start it without arguments to play.</source>
        <extracomment>pairlet --help, printed in a terminal: keep the line break and lines under 80 characters.</extracomment>
        <translation>Pairlet لعبة ذاكرة تعتمد على السمع: ابحث عن الأزرار التي تتطابق أصواتها
واكشف الصورة المخفية. لتلعب، شغّلها دون وسائط.</translation>
    </message>
    <message>
        <source>show this help and exit</source>
        <extracomment>pairlet --help: what --help does; the column starts after &quot; --version &quot;.</extracomment>
        <translation>يعرض هذه المساعدة ثم يخرج</translation>
    </message>
    <message>
        <source>show the version and exit</source>
        <extracomment>pairlet --help: what --version does.</extracomment>
        <translation>يعرض الإصدار ثم يخرج</translation>
    </message>
    <message>
        <source>  --set NAME-OR-FOLDER
             play a set of your own sounds and pictures: a set&apos;s name or
             folder (see &quot;Make your own set&quot; in the README)
</source>
        <extracomment>pairlet --help: what --set does, aligned with the lines above; keep &quot;--set NAME-OR-FOLDER&quot; and the README&apos;s section title &quot;Make your own set&quot; as they are, and lines under 80 characters.</extracomment>
        <translation>  --set NAME-OR-FOLDER
             يلعب بمجموعة من أصواتك وصورك: اسم المجموعة أو
             مجلدها (انظر &quot;Make your own set&quot; في README)
</translation>
    </message>
</context>
<context>
    <name>GameNarrator</name>
    <message numerus="yes">
        <source>Player 1 has %n pair</source>
        <extracomment>The review key (F2), two players: player 1&apos;s pairs, e.g. &quot;Player 1 has 1 pair&quot;.</extracomment>
        <translation>
            <numerusform>ليس لدى اللاعب 1 أي زوج</numerusform>
            <numerusform>لدى اللاعب 1 زوج واحد</numerusform>
            <numerusform>لدى اللاعب 1 زوجان</numerusform>
            <numerusform>لدى اللاعب 1 %n أزواج</numerusform>
            <numerusform>لدى اللاعب 1 %n زوجًا</numerusform>
            <numerusform>لدى اللاعب 1 %n زوج</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 1 has %n pairs</source>
        <translation>
            <numerusform>ليس لدى اللاعب 1 أي زوج</numerusform>
            <numerusform>لدى اللاعب 1 زوج واحد</numerusform>
            <numerusform>لدى اللاعب 1 زوجان</numerusform>
            <numerusform>لدى اللاعب 1 %n أزواج</numerusform>
            <numerusform>لدى اللاعب 1 %n زوجًا</numerusform>
            <numerusform>لدى اللاعب 1 %n زوج</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 has %n pair</source>
        <extracomment>The review key (F2), two players: player 2&apos;s pairs, e.g. &quot;Player 2 has 1 pair&quot;.</extracomment>
        <translation>
            <numerusform>ليس لدى اللاعب 2 أي زوج</numerusform>
            <numerusform>لدى اللاعب 2 زوج واحد</numerusform>
            <numerusform>لدى اللاعب 2 زوجان</numerusform>
            <numerusform>لدى اللاعب 2 %n أزواج</numerusform>
            <numerusform>لدى اللاعب 2 %n زوجًا</numerusform>
            <numerusform>لدى اللاعب 2 %n زوج</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Player 2 has %n pairs</source>
        <translation>
            <numerusform>ليس لدى اللاعب 2 أي زوج</numerusform>
            <numerusform>لدى اللاعب 2 زوج واحد</numerusform>
            <numerusform>لدى اللاعب 2 زوجان</numerusform>
            <numerusform>لدى اللاعب 2 %n أزواج</numerusform>
            <numerusform>لدى اللاعب 2 %n زوجًا</numerusform>
            <numerusform>لدى اللاعب 2 %n زوج</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n click</source>
        <extracomment>The review key (F2), one player: the clicks so far, &quot;1 click&quot;.</extracomment>
        <translation>
            <numerusform>%n نقرة</numerusform>
            <numerusform>نقرة واحدة</numerusform>
            <numerusform>نقرتان</numerusform>
            <numerusform>%n نقرات</numerusform>
            <numerusform>%n نقرة</numerusform>
            <numerusform>%n نقرة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n clicks</source>
        <translation>
            <numerusform>%n نقرة</numerusform>
            <numerusform>نقرة واحدة</numerusform>
            <numerusform>نقرتان</numerusform>
            <numerusform>%n نقرات</numerusform>
            <numerusform>%n نقرة</numerusform>
            <numerusform>%n نقرة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pair found</source>
        <extracomment>The review key (F2), one player: the pairs found so far, &quot;1 pair found&quot;.</extracomment>
        <translation>
            <numerusform>لم يوجد أي زوج بعد</numerusform>
            <numerusform>وُجد زوج واحد</numerusform>
            <numerusform>وُجد زوجان</numerusform>
            <numerusform>وُجدت %n أزواج</numerusform>
            <numerusform>وُجد %n زوجًا</numerusform>
            <numerusform>وُجد %n زوج</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pairs found</source>
        <translation>
            <numerusform>لم يوجد أي زوج بعد</numerusform>
            <numerusform>وُجد زوج واحد</numerusform>
            <numerusform>وُجد زوجان</numerusform>
            <numerusform>وُجدت %n أزواج</numerusform>
            <numerusform>وُجد %n زوجًا</numerusform>
            <numerusform>وُجد %n زوج</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %2, %n left.</source>
        <extracomment>The review key (F2), one player: %1 the clicks (&quot;12 clicks&quot;), %2 the pairs found (&quot;3 pairs found&quot;), %n the pairs still on the board.</extracomment>
        <translation>
            <numerusform>%1، %2، ولم يبقَ أي زوج.</numerusform>
            <numerusform>%1، %2، والباقي زوج واحد.</numerusform>
            <numerusform>%1، %2، والباقي زوجان.</numerusform>
            <numerusform>%1، %2، والباقي %n أزواج.</numerusform>
            <numerusform>%1، %2، والباقي %n زوجًا.</numerusform>
            <numerusform>%1، %2، والباقي %n زوج.</numerusform>
        </translation>
    </message>
    <message>
        <source>Game over</source>
        <extracomment>The review key (F2), two players, once the game is over; the pairs follow.</extracomment>
        <translation>انتهت اللعبة</translation>
    </message>
    <message>
        <source>Player 1 to play</source>
        <extracomment>The review key (F2), two players: whose turn it is; the pairs follow.</extracomment>
        <translation>دور اللاعب 1</translation>
    </message>
    <message>
        <source>Player 2 to play</source>
        <extracomment>The review key (F2), two players: whose turn it is; the pairs follow.</extracomment>
        <translation>دور اللاعب 2</translation>
    </message>
    <message>
        <source>no clues yet</source>
        <extracomment>The review key (F2), two players: no clue to the hidden picture is uncovered yet.</extracomment>
        <translation>لا تلميحات بعد</translation>
    </message>
    <message>
        <source>clues: %1</source>
        <translation>التلميحات: %1</translation>
    </message>
    <message>
        <source>%1; %2, %3; %4.</source>
        <extracomment>The review key (F2), two players, one sentence: %1 whose turn (&quot;Player 2 to play&quot; or &quot;Game over&quot;), %2 and %3 both players&apos; pairs (&quot;Player 1 has 3 pairs&quot;), %4 the clues (&quot;clues: an animal&quot;).</extracomment>
        <translation>%1؛ %2، %3؛ %4.</translation>
    </message>
</context>
<context>
    <name>Guess</name>
    <message>
        <source>Guess the picture</source>
        <extracomment>The guess box&apos;s name, read by screen readers (the box has no title bar).</extracomment>
        <translation>خمّن الصورة</translation>
    </message>
    <message>
        <source>Type in what the picture is:</source>
        <extracomment>Label over the guess&apos;s text box, 241x25 px, Liberation Sans bold 16 px, one line.</extracomment>
        <translation>اكتب ما في الصورة:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>Button 113x33 px, Liberation Sans bold 13 px.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 113x33 px, Liberation Sans bold 13 px.</extracomment>
        <translation>حسنًا</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>HOW TO WIN</source>
        <extracomment>How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.</extracomment>
        <translation>كيف تفوز</translation>
    </message>
    <message>
        <source>Uncover the picture under the buttons and you win.  The fewer mouse clicks it takes to uncover the picture the better.</source>
        <extracomment>How to Play: the text under &quot;HOW TO WIN&quot;, wrapped in a label 377x41 px (3 lines), Liberation Sans bold 11 px.</extracomment>
        <translation>اكشف الصورة التي تحت الأزرار لتفوز، وكلما قلّت نقراتك كان أفضل.</translation>
    </message>
    <message>
        <source>SINGLE PLAYER MODE</source>
        <extracomment>How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.</extracomment>
        <translation>لاعب واحد</translation>
    </message>
    <message>
        <source>Click on a button with the left mouse button and a sound and animation will play.  Click on another button with the left mouse button and another sound and animation will play.  If the sounds and animations match the buttons will dissapear and a portion of the picture under the buttons will be displayed.</source>
        <extracomment>How to Play: the text under &quot;SINGLE PLAYER MODE&quot;, wrapped in a label 377x81 px (6 lines), Liberation Sans bold 11 px.</extracomment>
        <translation>انقر على زر فتسمع صوتًا وترى رسمًا متحركًا، ثم انقر على زر آخر. إذا تطابق الصوتان والرسمان اختفى الزران وظهر جزء من الصورة التي تحتهما.</translation>
    </message>
    <message>
        <source>TWO PLAYER COMPETITION</source>
        <extracomment>How to Play: a heading, label 377 px wide, Liberation Sans bold 11 px.</extracomment>
        <translation>منافسة بين لاعبَين</translation>
    </message>
    <message>
        <source>Each player takes turns picking sets of buttons. When a player finds a match they get another play.  If a player believes they know what the picture is under the buttons they may attempt a guess by clicking on the Guess button.  The player with the most matches once the picture is uncovered or the player that can guess what the picture is, is the winner.</source>
        <extracomment>How to Play: the text under &quot;TWO PLAYER COMPETITION&quot;, wrapped in a label 377x97 px (7 lines), Liberation Sans bold 11 px. &quot;Guess&quot; is the button&apos;s name (&quot;Guess?&quot;).</extracomment>
        <translation>يختار كل لاعب زرين في دوره، ومن يجد زوجًا متطابقًا يلعب مرة أخرى. إذا ظن لاعب أنه يعرف الصورة التي تحت الأزرار، فلينقر على «تخمين؟» ويخمّنها. يفوز من يجد أزواجًا أكثر حين تنكشف الصورة، أو من يخمّن الصورة.</translation>
    </message>
    <message>
        <source>Pairlet icon</source>
        <extracomment>Read by screen readers: the game&apos;s icon on the How to Play and About windows.</extracomment>
        <translation>أيقونة Pairlet</translation>
    </message>
    <message>
        <source>HOW TO PLAY PAIRLET</source>
        <extracomment>Title of the How to Play window (481 px wide).</extracomment>
        <translation>طريقة لعب PAIRLET</translation>
    </message>
    <message>
        <source>Return to Game</source>
        <extracomment>Button 437x29 px, Liberation Sans bold 11 px.</extracomment>
        <translation>العودة إلى اللعبة</translation>
    </message>
</context>
<context>
    <name>Intro</name>
    <message>
        <source>WELCOME TO PAIRLET</source>
        <extracomment>Title of the opening window (337 px wide).</extracomment>
        <translation>مرحبًا بك في PAIRLET</translation>
    </message>
    <message>
        <source>PAIRLET</source>
        <extracomment>The game&apos;s name on the opening window, panel 273x25 px; kept as it is unless your script has no capitals.</extracomment>
        <translation>PAIRLET</translation>
    </message>
    <message>
        <source>A MultiMedia Game of Concentration</source>
        <extracomment>Under the game&apos;s name on the opening window, panel 273x25 px (inner room 269x21), Liberation Sans bold 11 px.</extracomment>
        <translation>لعبة تركيز متعددة الوسائط</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <extracomment>Button 289x33 px, Liberation Sans bold 11 px.</extracomment>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Pairlet<byte value="xd"/>Version 3.2</source>
        <extracomment>The opening window&apos;s title panel, 289x65 px: two lines, parted by the carriage return in the text; keep it.</extracomment>
        <translation>Pairlet<byte value="xd"/>الإصدار 3.2</translation>
    </message>
    <message>
        <source>Sounds-N-Pairlet runs best using 256 Colors or more</source>
        <extracomment>Message box on a screen of 16 colours or fewer.</extracomment>
        <translation>تعمل Sounds-N-Pairlet بأفضل شكل مع 256 لونًا أو أكثر</translation>
    </message>
    <message>
        <source>SOUNDS-N-PAIRLET INFORMATION</source>
        <extracomment>Title of a message box.</extracomment>
        <translation>معلومات SOUNDS-N-PAIRLET</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>Set %1: %n sounds, ready.</source>
        <extracomment>Said by the screen reader once a chosen set is loaded and dealt; %1 is the set&apos;s name, %n its number of different sounds.</extracomment>
        <translation>
            <numerusform>المجموعة %1: لا أصوات فيها، جاهزة.</numerusform>
            <numerusform>المجموعة %1: صوت واحد، جاهزة.</numerusform>
            <numerusform>المجموعة %1: صوتان، جاهزة.</numerusform>
            <numerusform>المجموعة %1: %n أصوات، جاهزة.</numerusform>
            <numerusform>المجموعة %1: %n صوتًا، جاهزة.</numerusform>
            <numerusform>المجموعة %1: %n صوت، جاهزة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <extracomment>The last line of the list of a set&apos;s problems; %n is how many more there are.</extracomment>
        <translation>
            <numerusform>و%n مشكلات أخرى</numerusform>
            <numerusform>ومشكلة أخرى</numerusform>
            <numerusform>ومشكلتان أخريان</numerusform>
            <numerusform>و%n مشكلات أخرى</numerusform>
            <numerusform>و%n مشكلة أخرى</numerusform>
            <numerusform>و%n مشكلة أخرى</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>there is no file to write</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>لا يوجد ملف للكتابة فيه</translation>
    </message>
    <message>
        <source>the new file could not be read back</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>تعذّرت قراءة الملف الجديد بعد كتابته</translation>
    </message>
    <message>
        <source>other copies of Pairlet kept replacing it</source>
        <extracomment>The reason a save failed, after &quot;could not be saved to &lt;file&gt;:&quot; on its own line.</extracomment>
        <translation>نسخ أخرى مفتوحة من Pairlet ظلت تستبدله</translation>
    </message>
</context>
<context>
    <name>Narrator</name>
    <message>
        <source>Player 1</source>
        <extracomment>Spoken: a player, put in the sentences below as %1.</extracomment>
        <translation>اللاعب 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <extracomment>Spoken: a player, put in the sentences below as %1.</extracomment>
        <translation>اللاعب 2</translation>
    </message>
    <message numerus="yes">
        <source>%n clicks.</source>
        <extracomment>Spoken after each click: the clicks so far.</extracomment>
        <translation>
            <numerusform>%n نقرة.</numerusform>
            <numerusform>نقرة واحدة.</numerusform>
            <numerusform>نقرتان.</numerusform>
            <numerusform>%n نقرات.</numerusform>
            <numerusform>%n نقرة.</numerusform>
            <numerusform>%n نقرة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New game, %n buttons.</source>
        <extracomment>Spoken as a board is dealt; %n is 12 or 48.</extracomment>
        <translation>
            <numerusform>لعبة جديدة، %n زر.</numerusform>
            <numerusform>لعبة جديدة، زر واحد.</numerusform>
            <numerusform>لعبة جديدة، زران.</numerusform>
            <numerusform>لعبة جديدة، %n أزرار.</numerusform>
            <numerusform>لعبة جديدة، %n زرًا.</numerusform>
            <numerusform>لعبة جديدة، %n زر.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 to play.</source>
        <extracomment>Spoken: whose turn it is; %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>دور %1.</translation>
    </message>
    <message>
        <source>Face up.</source>
        <extracomment>Spoken: a first button of two turned face up.</extracomment>
        <translation>مكشوف.</translation>
    </message>
    <message numerus="yes">
        <source>Match! All %n pairs found.</source>
        <extracomment>Spoken: the last pair is found; %n is 6 or 24.</extracomment>
        <translation>
            <numerusform>تطابق! وُجدت كل الأزواج.</numerusform>
            <numerusform>تطابق! وُجد الزوج الوحيد.</numerusform>
            <numerusform>تطابق! وُجد الزوجان كلاهما.</numerusform>
            <numerusform>تطابق! وُجدت كل الأزواج، وعددها %n أزواج.</numerusform>
            <numerusform>تطابق! وُجدت كل الأزواج، وعددها %n زوجًا.</numerusform>
            <numerusform>تطابق! وُجدت كل الأزواج، وعددها %n زوج.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Match! %n pairs found, %1 left.</source>
        <extracomment>Spoken: a pair is found; %n is the pairs found so far, %1 the pairs still hidden.</extracomment>
        <translation>
            <numerusform>تطابق! لم يوجد أي زوج بعد، والباقي %1.</numerusform>
            <numerusform>تطابق! وُجد زوج واحد، والباقي %1.</numerusform>
            <numerusform>تطابق! وُجد زوجان، والباقي %1.</numerusform>
            <numerusform>تطابق! وُجدت %n أزواج، والباقي %1.</numerusform>
            <numerusform>تطابق! وُجد %n زوجًا، والباقي %1.</numerusform>
            <numerusform>تطابق! وُجد %n زوج، والباقي %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>No match.</source>
        <extracomment>Spoken: the two buttons turned up do not match.</extracomment>
        <translation>لا تطابق.</translation>
    </message>
    <message numerus="yes">
        <source>%1 has %n pairs.</source>
        <extracomment>Spoken in a two-player game: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;, %n the pairs they found.</extracomment>
        <translation>
            <numerusform>ليس لدى %1 أي زوج.</numerusform>
            <numerusform>لدى %1 زوج واحد.</numerusform>
            <numerusform>لدى %1 زوجان.</numerusform>
            <numerusform>لدى %1 %n أزواج.</numerusform>
            <numerusform>لدى %1 %n زوجًا.</numerusform>
            <numerusform>لدى %1 %n زوج.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>You won in %n clicks!</source>
        <extracomment>Spoken: a one-player game is won; %n is the clicks it took.</extracomment>
        <translation>
            <numerusform>فزت بعد %n نقرة!</numerusform>
            <numerusform>فزت بعد نقرة واحدة!</numerusform>
            <numerusform>فزت بعد نقرتين!</numerusform>
            <numerusform>فزت بعد %n نقرات!</numerusform>
            <numerusform>فزت بعد %n نقرة!</numerusform>
            <numerusform>فزت بعد %n نقرة!</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 guessed right!</source>
        <extracomment>Spoken: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>أصاب %1 في التخمين!</translation>
    </message>
    <message>
        <source>%1 guessed wrong.</source>
        <extracomment>Spoken: %1 is &quot;Player 1&quot; or &quot;Player 2&quot;.</extracomment>
        <translation>أخطأ %1 في التخمين.</translation>
    </message>
    <message>
        <source>Game over: Player 1 wins.</source>
        <extracomment>Spoken: the end of a two-player game.</extracomment>
        <translation>انتهت اللعبة: فاز اللاعب 1.</translation>
    </message>
    <message>
        <source>Game over: Player 2 wins.</source>
        <extracomment>Spoken: the end of a two-player game.</extracomment>
        <translation>انتهت اللعبة: فاز اللاعب 2.</translation>
    </message>
    <message>
        <source>Game over: a tie.</source>
        <extracomment>Spoken: the end of a two-player game, both players with as many pairs.</extracomment>
        <translation>انتهت اللعبة: تعادل.</translation>
    </message>
    <message>
        <source>Two-player competition.</source>
        <extracomment>Spoken: the mode chosen in the Options menu.</extracomment>
        <translation>منافسة بين لاعبَين.</translation>
    </message>
    <message>
        <source>One player.</source>
        <extracomment>Spoken: the mode chosen in the Options menu.</extracomment>
        <translation>لاعب واحد.</translation>
    </message>
    <message numerus="yes">
        <source>New champion: number %1 of 10, %n clicks.</source>
        <extracomment>Spoken: a name is filed in the champions&apos; table; %1 is its place (1 to 10), %n the clicks.</extracomment>
        <translation>
            <numerusform>بطل جديد: المركز %1 من 10، %n نقرة.</numerusform>
            <numerusform>بطل جديد: المركز %1 من 10، نقرة واحدة.</numerusform>
            <numerusform>بطل جديد: المركز %1 من 10، نقرتان.</numerusform>
            <numerusform>بطل جديد: المركز %1 من 10، %n نقرات.</numerusform>
            <numerusform>بطل جديد: المركز %1 من 10، %n نقرة.</numerusform>
            <numerusform>بطل جديد: المركز %1 من 10، %n نقرة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Clue: %1.</source>
        <extracomment>Spoken: a clue to the hidden picture; %1 is the clue&apos;s words.</extracomment>
        <translation>تلميح: %1.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <extracomment>Write &quot;RTL&quot; in a language written from right to left (Arabic), &quot;LTR&quot; in any other.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>face up</source>
        <extracomment>Read with a board button: its sound&apos;s face is turned up.</extracomment>
        <translation>مكشوف</translation>
    </message>
    <message>
        <source>face down</source>
        <extracomment>Read with a board button: its face is turned down.</extracomment>
        <translation>مغطّى</translation>
    </message>
    <message>
        <source>Button %1, row %2, column %3</source>
        <extracomment>A board button&apos;s name: %1 is its number along the rows, %2 its row (from the top), %3 its column (from the left).</extracomment>
        <translation>الزر %1، الصف %2، العمود %3</translation>
    </message>
    <message>
        <source>Hidden picture</source>
        <extracomment>The name of the picture under the buttons.</extracomment>
        <translation>الصورة المخفية</translation>
    </message>
    <message>
        <source>Button %1</source>
        <extracomment>The name of a board button not on the board now; %1 is its number.</extracomment>
        <translation>الزر %1</translation>
    </message>
    <message>
        <source>Clues: %1</source>
        <extracomment>The picture&apos;s description: %1 is the clues read so far, each after the other with the separator below.</extracomment>
        <translation>التلميحات: %1</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>What stands between two clues in &quot;Clues: %1&quot;.</extracomment>
        <translation>؛ </translation>
    </message>
    <message>
        <source>%1, tie</source>
        <extracomment>A player&apos;s panel&apos;s name once a game ends level; %1 is the panel&apos;s caption (&quot;Player No.1&quot;).</extracomment>
        <translation>%1، تعادل</translation>
    </message>
    <message>
        <source>%1, winner</source>
        <extracomment>The winner&apos;s panel&apos;s name; %1 is the panel&apos;s caption (&quot;Player No.1&quot;).</extracomment>
        <translation>%1، الفائز</translation>
    </message>
    <message>
        <source>%1, to play</source>
        <extracomment>The panel&apos;s name of the player whose turn it is; %1 is the panel&apos;s caption (&quot;Player No.1&quot;).</extracomment>
        <translation>%1، دوره</translation>
    </message>
    <message>
        <source>matches of Player No.1</source>
        <extracomment>The description of the left count panel in a two-player game, which shows a bare number.</extracomment>
        <translation>أزواج اللاعب رقم 1</translation>
    </message>
    <message>
        <source>matches of Player No.2</source>
        <extracomment>The description of the right count panel in a two-player game, which shows a bare number.</extracomment>
        <translation>أزواج اللاعب رقم 2</translation>
    </message>
</context>
<context>
    <name>SetChooser</name>
    <message>
        <source>CHOOSE A SET</source>
        <extracomment>Title of the window that picks the set of sounds and pictures played.</extracomment>
        <translation>اختر مجموعة</translation>
    </message>
    <message>
        <source>&amp;Sets of sounds and pictures:</source>
        <extracomment>Above the list of sets in the set window; &amp; marks the access key.</extracomment>
        <translation>مجموعات الأصوات والصور(&amp;S):</translation>
    </message>
    <message>
        <source>Sets</source>
        <extracomment>The screen reader&apos;s name of the list of sets.</extracomment>
        <translation>المجموعات</translation>
    </message>
    <message>
        <source>Play</source>
        <extracomment>The set window&apos;s button that plays the selected set.</extracomment>
        <translation>العب</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The set window&apos;s button that closes it without a change.</extracomment>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>SetSounds</name>
    <message>
        <source>cannot be opened</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: the file could not be opened.</extracomment>
        <translation>لا يمكن فتحه</translation>
    </message>
    <message>
        <source>is empty</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>cannot be decoded (not a sound file)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: it is not in a format the game reads.</extracomment>
        <translation>لا يمكن فك ترميزه (ليس ملفًا صوتيًا)</translation>
    </message>
    <message>
        <source>has no channels</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>ليست فيه قنوات</translation>
    </message>
    <message>
        <source>has too many channels</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>فيه قنوات كثيرة جدًا</translation>
    </message>
    <message>
        <source>has an impossible sample rate</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: its sample rate is not a real one.</extracomment>
        <translation>معدل العينات فيه مستحيل</translation>
    </message>
    <message>
        <source>is longer than an hour</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>أطول من ساعة</translation>
    </message>
    <message>
        <source>holds no sound (it may be truncated)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: the file holds no samples (or is cut short).</extracomment>
        <translation>لا يحوي أي صوت (ربما هو مقطوع)</translation>
    </message>
    <message>
        <source>is silent</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>صامت</translation>
    </message>
    <message>
        <source>was not read (the loading was stopped)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded: the player stopped the loading.</extracomment>
        <translation>لم تتم قراءته (أُوقف التحميل)</translation>
    </message>
    <message>
        <source>cannot be read (not enough memory)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded.</extracomment>
        <translation>لا يمكن قراءته (الذاكرة لا تكفي)</translation>
    </message>
    <message>
        <source>cannot be decoded (%1 is not installed)</source>
        <extracomment>Follows a sound file&apos;s name where a set is loaded; %1 is a library&apos;s file name, e.g. libsndfile.so.1.</extracomment>
        <translation>لا يمكن فك ترميزه (%1 غير مثبّت)</translation>
    </message>
</context>
<context>
    <name>Sets</name>
    <message>
        <source>The set %1 cannot be played: the folder cannot be read.</source>
        <extracomment>A message when the set named on the command line or chosen before cannot be read; %1 is its folder and why.</extracomment>
        <translation>لا يمكن اللعب بالمجموعة %1: تعذّرت قراءة المجلد.</translation>
    </message>
    <message>
        <source>The set %1 cannot be played: it holds no sound files.</source>
        <extracomment>A message; %1 is the set&apos;s folder.</extracomment>
        <translation>لا يمكن اللعب بالمجموعة %1: ليس فيها أي ملف صوتي.</translation>
    </message>
    <message>
        <source>There is no set named %1: the game&apos;s own sounds are played.</source>
        <extracomment>A message when no set has this name; %1 is the name given.</extracomment>
        <translation>لا توجد مجموعة باسم %1: تُستخدم أصوات اللعبة نفسها.</translation>
    </message>
    <message numerus="yes">
        <source>%n sound files</source>
        <extracomment>In the set window: how many sound files a set holds.</extracomment>
        <translation>
            <numerusform>لا توجد ملفات صوتية</numerusform>
            <numerusform>ملف صوتي واحد</numerusform>
            <numerusform>ملفان صوتيان</numerusform>
            <numerusform>%n ملفات صوتية</numerusform>
            <numerusform>%n ملفًا صوتيًا</numerusform>
            <numerusform>%n ملف صوتي</numerusform>
        </translation>
    </message>
    <message>
        <source>Boards: 12 and 48 buttons.</source>
        <extracomment>In the set window: the set can deal both boards.</extracomment>
        <translation>اللوحات: 12 و48 زرًا.</translation>
    </message>
    <message>
        <source>Boards: 12 buttons (48 need 24 different sounds).</source>
        <extracomment>In the set window: the set can deal only the small board.</extracomment>
        <translation>اللوحات: 12 زرًا (لوحة 48 زرًا تحتاج إلى 24 صوتًا مختلفًا).</translation>
    </message>
    <message>
        <source>Boards: none (12 buttons need 6 different sounds).</source>
        <extracomment>In the set window: the set cannot deal any board.</extracomment>
        <translation>اللوحات: لا شيء (لوحة 12 زرًا تحتاج إلى 6 أصوات مختلفة).</translation>
    </message>
    <message numerus="yes">
        <source>The set %1 has %n different sounds: a board of %2 buttons needs %3.</source>
        <extracomment>A message; %1 is the set&apos;s name, %n its number of different sounds, %2 the buttons of the board and %3 the sounds that board needs.</extracomment>
        <translation>
            <numerusform>ليس في المجموعة %1 أي صوت: لوحة من %2 زرًا تحتاج إلى %3.</numerusform>
            <numerusform>في المجموعة %1 صوت واحد فقط: لوحة من %2 زرًا تحتاج إلى %3.</numerusform>
            <numerusform>في المجموعة %1 صوتان مختلفان فقط: لوحة من %2 زرًا تحتاج إلى %3.</numerusform>
            <numerusform>في المجموعة %1 %n أصوات مختلفة: لوحة من %2 زرًا تحتاج إلى %3.</numerusform>
            <numerusform>في المجموعة %1 %n صوتًا مختلفًا: لوحة من %2 زرًا تحتاج إلى %3.</numerusform>
            <numerusform>في المجموعة %1 %n صوت مختلف: لوحة من %2 زرًا تحتاج إلى %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>cannot be played</source>
        <extracomment>Follows a sound file&apos;s name in the list of what a set left out.</extracomment>
        <translation>لا يمكن تشغيله</translation>
    </message>
    <message numerus="yes">
        <source>, %n pictures</source>
        <extracomment>In the set window, after the sound files: how many pictures a set holds.</extracomment>
        <translation>
            <numerusform>، بلا صور</numerusform>
            <numerusform>، صورة واحدة</numerusform>
            <numerusform>، صورتان</numerusform>
            <numerusform>، %n صور</numerusform>
            <numerusform>، %n صورة</numerusform>
            <numerusform>، %n صورة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 line %2: the line is longer than %3 characters</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the most characters a line may have.</extracomment>
        <translation>%1 السطر %2: السطر أطول من %3 من الحروف</translation>
    </message>
    <message>
        <source>%1 line %2: the line is not UTF-8 text</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 السطر %2: السطر ليس نصًا بترميز UTF-8</translation>
    </message>
    <message>
        <source>%1 line %2: the line holds a control character</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 السطر %2: في السطر محرف تحكم</translation>
    </message>
    <message>
        <source>%1 line %2: a section&apos;s name must end with &apos;]&apos;</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number. &quot;]&quot; is written in the file as it is.</extracomment>
        <translation>%1 السطر %2: يجب أن ينتهي اسم القسم بـ &apos;]&apos;</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; is not a picture&apos;s file name</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the name written after &quot;picture&quot;.</extracomment>
        <translation>%1 السطر %2: &quot;%3&quot; ليس اسم ملف صورة</translation>
    </message>
    <message>
        <source>%1 line %2: more than %3 pictures</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the most pictures a set may describe.</extracomment>
        <translation>%1 السطر %2: أكثر من %3 من الصور</translation>
    </message>
    <message>
        <source>%1 line %2: unknown section [%3] (known: [set], [picture FILE])</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the section&apos;s name as written. The bracketed names are written in the file as they are.</extracomment>
        <translation>%1 السطر %2: قسم غير معروف [%3] (المعروف: [set]، [picture FILE])</translation>
    </message>
    <message>
        <source>%1 line %2: expected key=value</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number. &quot;key=value&quot; is how a line of the file is written.</extracomment>
        <translation>%1 السطر %2: المتوقع key=value</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot;: a language is written key[de]</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key as written. &quot;key[de]&quot; is written in the file as it is.</extracomment>
        <translation>%1 السطر %2: &quot;%3&quot;: تُكتب اللغة هكذا key[de]</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; comes before any [set] or [picture FILE] section</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. The bracketed names are written in the file as they are.</extracomment>
        <translation>%1 السطر %2: &quot;%3&quot; يأتي قبل أي قسم [set] أو [picture FILE]</translation>
    </message>
    <message>
        <source>%1 line %2: &quot;%3&quot; has no value</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key.</extracomment>
        <translation>%1 السطر %2: &quot;%3&quot; بلا قيمة</translation>
    </message>
    <message>
        <source>%1 line %2: the set is named twice; the first name is kept</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number.</extracomment>
        <translation>%1 السطر %2: للمجموعة اسمان؛ يُحتفظ بالأول</translation>
    </message>
    <message>
        <source>%1 line %2: unknown key &quot;%3&quot; in [set] (known: name, author, licence)</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. &quot;[set]&quot; and the known keys are written in the file as they are.</extracomment>
        <translation>%1 السطر %2: مفتاح غير معروف &quot;%3&quot; في [set] (المعروف: name، author، licence)</translation>
    </message>
    <message>
        <source>%1 line %2: unknown key &quot;%3&quot; in a picture (known: answer, clue)</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 the key. The known keys are written in the file as they are.</extracomment>
        <translation>%1 السطر %2: مفتاح غير معروف &quot;%3&quot; في صورة (المعروف: answer، clue)</translation>
    </message>
    <message>
        <source>%1 line %2: more than %3 of &quot;%4&quot; for one picture</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the line&apos;s number, %3 how many a picture may have, %4 the key (&quot;answer&quot; or &quot;clue&quot;).</extracomment>
        <translation>%1 السطر %2: أكثر من %3 من &quot;%4&quot; لصورة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more lines could not be read</source>
        <extracomment>The last line of the list of a set.ini&apos;s problems; %1 is the file (set.ini), %n how many more lines.</extracomment>
        <translation>
            <numerusform>%1: تعذّرت قراءة %n من الأسطر الأخرى</numerusform>
            <numerusform>%1: تعذّرت قراءة سطر آخر</numerusform>
            <numerusform>%1: تعذّرت قراءة سطرين آخرين</numerusform>
            <numerusform>%1: تعذّرت قراءة %n أسطر أخرى</numerusform>
            <numerusform>%1: تعذّرت قراءة %n سطرًا آخر</numerusform>
            <numerusform>%1: تعذّرت قراءة %n سطر آخر</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: is larger than %2 KiB and was not read</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 its largest size in KiB.</extracomment>
        <translation>%1: حجمه أكبر من %2 KiB ولم تتم قراءته</translation>
    </message>
    <message>
        <source>%1: %2; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 why it cannot be read (the system&apos;s words).</extracomment>
        <translation>%1: %2؛ تُقرأ المجموعة من دونه</translation>
    </message>
    <message>
        <source>%1: not a regular file; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini).</extracomment>
        <translation>%1: ليس ملفًا عاديًا؛ تُقرأ المجموعة من دونه</translation>
    </message>
    <message>
        <source>%1: is larger than %2 KiB; the set is read without it</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 its largest size in KiB.</extracomment>
        <translation>%1: حجمه أكبر من %2 KiB؛ تُقرأ المجموعة من دونه</translation>
    </message>
    <message>
        <source>%1: [picture %2] names no picture of the set</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file (set.ini), %2 the picture it describes, which is not in the set&apos;s folder. &quot;[picture ...]&quot; is written in the file as it is.</extracomment>
        <translation>%1: [picture %2] لا يشير إلى أي صورة في المجموعة</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is a file of the set, %2 why it cannot be read (the system&apos;s words).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: is larger than %2 MiB and was left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is a sound file or picture of the set, %2 the largest size of such a file in MiB.</extracomment>
        <translation>%1: حجمه أكبر من %2 MiB فتُرك</translation>
    </message>
    <message>
        <source>%1: more than %2 sound files; the rest were left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the set&apos;s folder, %2 the most sound files a set may have.</extracomment>
        <translation>%1: أكثر من %2 من الملفات الصوتية؛ تُرك الباقي</translation>
    </message>
    <message>
        <source>%1: more than %2 pictures; the rest were left out</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the set&apos;s folder, %2 the most pictures a set may have.</extracomment>
        <translation>%1: أكثر من %2 من الصور؛ تُرك الباقي</translation>
    </message>
</context>
<context>
    <name>pairlet::ChampDialog</name>
    <message>
        <source>New champion</source>
        <extracomment>The name box&apos;s name, read by screen readers (the box has no title bar).</extracomment>
        <translation>بطل جديد</translation>
    </message>
    <message>
        <source>You are a Champion!! Enter Your Name</source>
        <extracomment>Label 169x33 px, two centred lines at most, Liberation Sans bold 13 px.</extracomment>
        <translation>أنت بطل!! اكتب اسمك</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 217x25 px, Liberation Sans bold 11 px.</extracomment>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Please type in your name</source>
        <extracomment>Message box: the champion&apos;s name is empty.</extracomment>
        <translation>من فضلك اكتب اسمك</translation>
    </message>
    <message>
        <source>No Name</source>
        <extracomment>Title of the message box: the champion&apos;s name is empty.</extracomment>
        <translation>لا يوجد اسم</translation>
    </message>
    <message>
        <source>Please use less than 17 characters</source>
        <extracomment>Message box: the champion&apos;s name is over 16 characters.</extracomment>
        <translation>من فضلك استخدم أقل من 17 حرفًا</translation>
    </message>
    <message>
        <source>Name To Long</source>
        <extracomment>Title of the message box: the name is too long (spelled &quot;To&quot; in English, kept).</extracomment>
        <translation>الاسم طويل جدًا</translation>
    </message>
    <message>
        <source>Please do not use a comma in your name</source>
        <extracomment>Message box: the champion&apos;s name has a comma, which the champions&apos; file cannot keep.</extracomment>
        <translation>من فضلك لا تستخدم الفاصلة في اسمك</translation>
    </message>
    <message>
        <source>Don&apos;t Use Commas</source>
        <extracomment>Title of the message box: the name has a comma.</extracomment>
        <translation>لا تستخدم الفواصل</translation>
    </message>
</context>
<context>
    <name>pairlet::ChampionsGrid</name>
    <message>
        <source>Rank</source>
        <extracomment>Read by screen readers: the champions&apos; table&apos;s first column, the places 1 to 10.</extracomment>
        <translation>المركز</translation>
    </message>
    <message>
        <source>%1, %2, %3</source>
        <extracomment>Read by screen readers: a row of the champions&apos; table; %1 is the place, %2 the name, %3 the score.</extracomment>
        <translation>%1، %2، %3</translation>
    </message>
    <message>
        <source>%1, new</source>
        <extracomment>Read by screen readers: the row just filed; %1 is the row as above.</extracomment>
        <translation>%1، جديد</translation>
    </message>
    <message>
        <source>Champions</source>
        <extracomment>Read by screen readers: the champions&apos; table&apos;s name.</extracomment>
        <translation>قائمة الأبطال</translation>
    </message>
    <message>
        <source>new champion</source>
        <extracomment>The champions table: read after each cell of the row the game just filed, as the arrow keys walk to it.</extracomment>
        <translation>بطل جديد</translation>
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
        <translation>لعبة جديدة</translation>
    </message>
    <message>
        <source>Guess?</source>
        <extracomment>Middle button of a two-player game, 88x49 px, Liberation Sans bold 11 px, one line.</extracomment>
        <translation>تخمين؟</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <extracomment>Top-right button: ends the game. 126x49 px in a two-player game, Liberation Sans bold 11 px, one line.</extracomment>
        <translation>وداعًا</translation>
    </message>
    <message>
        <source>Player No.1</source>
        <extracomment>Panel of the first player in a two-player game, 65x41 px (inner room 57x33), Liberation Sans bold 11 px, wraps.</extracomment>
        <translation>اللاعب رقم 1</translation>
    </message>
    <message>
        <source>Player No.2</source>
        <extracomment>Panel of the second player in a two-player game, 65x41 px (inner room 57x33), Liberation Sans bold 11 px, wraps.</extracomment>
        <translation>اللاعب رقم 2</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu bar title; &amp; marks the access key (Alt+letter).</extracomment>
        <translation>ملف(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <extracomment>File menu item; &amp; marks the access key.</extracomment>
        <translation>لعبة جديدة(&amp;N)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <extracomment>File menu item; &amp; marks the access key.</extracomment>
        <translation>خروج(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;0ptions</source>
        <extracomment>Menu bar title, written with a zero in English (its access key is Alt+0); &amp; marks the access key.</extracomment>
        <translation>خيارات(&amp;O)</translation>
    </message>
    <message>
        <source>Car&amp;toons</source>
        <extracomment>Options menu item: the picture library of drawings; &amp; marks the access key.</extracomment>
        <translation>رسوم كرتونية(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Photographs</source>
        <extracomment>Options menu item: the picture library of photographs; &amp; marks the access key.</extracomment>
        <translation>صور فوتوغرافية(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;12-Buttons (4 x 3)</source>
        <extracomment>Options menu item: the small board, 4 columns by 3 rows; &amp; marks the access key.</extracomment>
        <translation>&amp;12 زرًا (4 × 3)</translation>
    </message>
    <message>
        <source>&amp;48-Buttons (8 x 6)</source>
        <extracomment>Options menu item: the large board, 8 columns by 6 rows; &amp; marks the access key.</extracomment>
        <translation>&amp;48 زرًا (8 × 6)</translation>
    </message>
    <message>
        <source>&amp;2-Player Competition</source>
        <extracomment>Options menu item: two players take turns; &amp; marks the access key.</extracomment>
        <translation>منافسة بين لاعبَين(&amp;2)</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <extracomment>Options menu item: shows the champions&apos; table; &amp; marks the access key.</extracomment>
        <translation>قائمة الأبطال(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Reset High Scores</source>
        <extracomment>Options menu item: empties the champions&apos; table; &amp; marks the access key.</extracomment>
        <translation>مسح قائمة الأبطال(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <extracomment>Menu bar title; &amp; marks the access key.</extracomment>
        <translation>معلومات(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Info menu item; &amp; marks the access key.</extracomment>
        <translation>حول اللعبة(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;How to Play</source>
        <extracomment>Info menu item; &amp; marks the access key.</extracomment>
        <translation>طريقة اللعب(&amp;H)</translation>
    </message>
    <message>
        <source>PAIRLET INFORMATION</source>
        <extracomment>Title of a message box.</extracomment>
        <translation>معلومات PAIRLET</translation>
    </message>
    <message>
        <source>Make sure the PAIRLET.INI file is in the same directory as the PAIRLET.EXE file.</source>
        <extracomment>Message box: the settings file is missing; the file names stay as they are.</extracomment>
        <translation>تأكد من أن الملف PAIRLET.INI موجود في المجلد نفسه الذي فيه الملف PAIRLET.EXE.</translation>
    </message>
    <message>
        <source>The champions are kept in %1: %2 can be changed by other users.</source>
        <extracomment>Message box at start-up: %1 is the champions&apos; file, %2 the folder other users may change.</extracomment>
        <translation>تُحفظ قائمة الأبطال في %1: ويمكن لمستخدمين آخرين تغيير %2.</translation>
    </message>
    <message>
        <source>Pairlet cannot start: these files are missing from %1

%2</source>
        <extracomment>Message box: %1 is the data folder, %2 the missing files&apos; names, between them the separator below.</extracomment>
        <translation>لا يمكن تشغيل Pairlet: هذه الملفات غير موجودة في %1

%2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>، </translation>
    </message>
    <message>
        <source>The champions and settings could not be saved to %1:
%2</source>
        <extracomment>Message box: %1 is the settings file, %2 the reason (e.g. &quot;Permission denied&quot;).</extracomment>
        <translation>تعذّر حفظ قائمة الأبطال والإعدادات في %1:
%2</translation>
    </message>
    <message>
        <source>The champions and settings could not be saved: there is no home folder (HOME is not set).</source>
        <extracomment>Message box: HOME is the environment variable, kept as it is.</extracomment>
        <translation>تعذّر حفظ قائمة الأبطال والإعدادات: لا يوجد مجلد المنزل (المتغير HOME غير مضبوط).</translation>
    </message>
    <message>
        <source>The champions could not be reset in %1:
%2</source>
        <extracomment>Message box: %1 is the settings file, %2 the reason (e.g. &quot;Permission denied&quot;).</extracomment>
        <translation>تعذّر مسح قائمة الأبطال في %1:
%2</translation>
    </message>
    <message>
        <source>The champions could not be reset: there is no home folder (HOME is not set).</source>
        <extracomment>Message box: HOME is the environment variable, kept as it is.</extracomment>
        <translation>تعذّر مسح قائمة الأبطال: لا يوجد مجلد المنزل (المتغير HOME غير مضبوط).</translation>
    </message>
    <message>
        <source>Clicks: %1</source>
        <extracomment>Bottom-left panel of a one-player game, 169x41 px (inner room 161x33), Liberation Sans bold 11 px; %1 is the count.</extracomment>
        <translation>النقرات: %1</translation>
    </message>
    <message>
        <source>Matches: %1</source>
        <extracomment>Bottom-right panel of a one-player game, 169x41 px (inner room 161x33), Liberation Sans bold 11 px; %1 is the count.</extracomment>
        <translation>الأزواج: %1</translation>
    </message>
    <message>
        <source>S&amp;et...</source>
        <extracomment>The last item of the 0ptions menu: opens the window that picks the set of sounds and pictures; &amp; marks its access key (no other 0ptions item uses E).</extracomment>
        <translation>مجموعة...(&amp;E)</translation>
    </message>
    <message>
        <source>Sound P&amp;ositions</source>
        <extracomment>0ptions menu item: each board button&apos;s sound heard from its column&apos;s place, left to right.</extracomment>
        <translation>مواضع الأصوات(&amp;O)</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be reset: there is no home folder.</source>
        <translation>تعذّر مسح قائمة أبطال المجموعة: لا يوجد مجلد المنزل.</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be reset in %1:
%2</source>
        <extracomment>A message; %1 is the file of the set&apos;s champions, %2 why it could not be written.</extracomment>
        <translation>تعذّر مسح قائمة أبطال المجموعة في %1:
%2</translation>
    </message>
    <message>
        <source>Sound positions on</source>
        <extracomment>Spoken by the screen reader as the Sound Positions item is ticked.</extracomment>
        <translation>مواضع الأصوات مفعّلة</translation>
    </message>
    <message>
        <source>Sound positions off</source>
        <translation>مواضع الأصوات معطّلة</translation>
    </message>
    <message>
        <source>The sound positions could not be remembered in %1:
%2</source>
        <extracomment>A message box: the sound positions choice could not be written; %1 the file, %2 why.</extracomment>
        <translation>تعذّر حفظ مواضع الأصوات في %1:
%2</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: the board has no picture.</source>
        <extracomment>A message; %1 is the picture&apos;s file.</extracomment>
        <translation>تعذّرت قراءة الصورة %1: اللوحة بلا صورة.</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be saved: there is no home folder.</source>
        <translation>تعذّر حفظ قائمة أبطال المجموعة: لا يوجد مجلد المنزل.</translation>
    </message>
    <message>
        <source>The set&apos;s champions could not be saved to %1:
%2</source>
        <extracomment>A message; %1 is the file of the set&apos;s champions, %2 why it could not be written.</extracomment>
        <translation>تعذّر حفظ قائمة أبطال المجموعة في %1:
%2</translation>
    </message>
    <message>
        <source>The folder of the set %1 is gone (%2): the game&apos;s own set is played again.</source>
        <extracomment>A message; %1 is the set&apos;s name and %2 its folder.</extracomment>
        <translation>مجلد المجموعة %1 لم يعد موجودًا (%2): تُستخدم مجموعة اللعبة نفسها من جديد.</translation>
    </message>
    <message>
        <source>The game&apos;s own set is played again.</source>
        <extracomment>Follows the message that a set has too few sounds for the board chosen.</extracomment>
        <translation>تُستخدم مجموعة اللعبة نفسها من جديد.</translation>
    </message>
    <message>
        <source>The game&apos;s own set</source>
        <extracomment>The first row of the set window: the game&apos;s own sounds and pictures.</extracomment>
        <translation>مجموعة اللعبة نفسها</translation>
    </message>
    <message>
        <source>24 sounds, 24 pictures. Boards: 12 and 48 buttons.</source>
        <translation>24 صوتًا، 24 صورة. اللوحات: 12 و48 زرًا.</translation>
    </message>
    <message>
        <source>The set&apos;s folder %1 is gone.</source>
        <extracomment>A message; %1 is the set&apos;s folder.</extracomment>
        <translation>مجلد المجموعة %1 لم يعد موجودًا.</translation>
    </message>
    <message>
        <source>Loading the set %1...</source>
        <extracomment>The progress window while a set&apos;s sounds are read; %1 is the set&apos;s name.</extracomment>
        <translation>جارٍ تحميل المجموعة %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <extracomment>The progress window&apos;s button that stops loading a set; the game&apos;s set so far stays.</extracomment>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Some of the set %1 was left out:

%2</source>
        <extracomment>A message; %1 is the set&apos;s name, then one line a file left out and why.</extracomment>
        <translation>لم يُستخدم جزء من المجموعة %1:

%2</translation>
    </message>
    <message>
        <source>%1: cannot be read; this set&apos;s champions are not kept</source>
        <extracomment>A line of the list of a set&apos;s problems; %1 is the file of the set&apos;s champions.</extracomment>
        <translation>%1: لا يمكن قراءته؛ لا تُحفظ قائمة أبطال هذه المجموعة</translation>
    </message>
</context>
<context>
    <name>pairlet::TopTenDialog</name>
    <message>
        <source>PAIRLET CHAMPS</source>
        <extracomment>Title of the champions&apos; table window (257 px wide).</extracomment>
        <translation>أبطال PAIRLET</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Column header 121x17 px, Liberation Sans bold 11 px.</extracomment>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>Column header 121x17 px, Liberation Sans bold 11 px.</extracomment>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Button 241x29 px, Liberation Sans bold 11 px.</extracomment>
        <translation>حسنًا</translation>
    </message>
</context>
</TS>
