<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CardNames</name>
    <message>
        <source>１月</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>２月</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>３月</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>４月</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>５月</source>
        <translation>May</translation>
    </message>
    <message>
        <source>６月</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>７月</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>８月</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>９月</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>10月</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>11月</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>12月</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>【まつ】</source>
        <translation> Pine</translation>
    </message>
    <message>
        <source>【うめ】</source>
        <translation> Plum</translation>
    </message>
    <message>
        <source>【さくら】</source>
        <translation> Cherry</translation>
    </message>
    <message>
        <source>【ふじ】</source>
        <translation> Wisteria</translation>
    </message>
    <message>
        <source>【かきつばた】</source>
        <translation> Iris</translation>
    </message>
    <message>
        <source>【ぼたん】</source>
        <translation> Peony</translation>
    </message>
    <message>
        <source>【はぎ】</source>
        <translation> Bush Clover</translation>
    </message>
    <message>
        <source>【すすき】</source>
        <translation> Pampas</translation>
    </message>
    <message>
        <source>【きく】</source>
        <translation> Chrysanthemum</translation>
    </message>
    <message>
        <source>【もみじ】</source>
        <translation> Maple</translation>
    </message>
    <message>
        <source>【やなぎ】</source>
        <translation> Willow</translation>
    </message>
    <message>
        <source>【きり】</source>
        <translation> Paulownia</translation>
    </message>
    <message>
        <source>鶴</source>
        <comment>1-1</comment>
        <translation>Crane and Sun</translation>
    </message>
    <message>
        <source>赤短冊</source>
        <comment>1-2</comment>
        <translation>Poetry Ribbon</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>1-3</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>1-4</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>鶯</source>
        <comment>2-1</comment>
        <translation>Bush Warbler</translation>
    </message>
    <message>
        <source>赤短冊</source>
        <comment>2-2</comment>
        <translation>Poetry Ribbon</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>2-3</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>2-4</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>花見</source>
        <comment>3-1</comment>
        <translation>Curtain</translation>
    </message>
    <message>
        <source>赤短冊</source>
        <comment>3-2</comment>
        <translation>Poetry Ribbon</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>3-3</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>3-4</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>不如帰</source>
        <comment>4-1</comment>
        <translation>Cuckoo</translation>
    </message>
    <message>
        <source>赤短冊</source>
        <comment>4-2</comment>
        <translation>Red Ribbon</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>4-3</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>4-4</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>八橋</source>
        <comment>5-1</comment>
        <translation>Plank Bridge</translation>
    </message>
    <message>
        <source>赤短冊</source>
        <comment>5-2</comment>
        <translation>Red Ribbon</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>5-3</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>5-4</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>蝶</source>
        <comment>6-1</comment>
        <translation>Butterflies</translation>
    </message>
    <message>
        <source>青短冊</source>
        <comment>6-2</comment>
        <translation>Blue Ribbon</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>6-3</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>6-4</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>猪</source>
        <comment>7-1</comment>
        <translation>Boar</translation>
    </message>
    <message>
        <source>赤短冊</source>
        <comment>7-2</comment>
        <translation>Red Ribbon</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>7-3</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>7-4</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>満月</source>
        <comment>8-1</comment>
        <translation>Moon</translation>
    </message>
    <message>
        <source>雁</source>
        <comment>8-2</comment>
        <translation>Geese</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>8-3</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>8-4</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>杯</source>
        <comment>9-1</comment>
        <translation>Sake Cup</translation>
    </message>
    <message>
        <source>青短冊</source>
        <comment>9-2</comment>
        <translation>Blue Ribbon</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>9-3</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>9-4</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>鹿</source>
        <comment>10-1</comment>
        <translation>Deer</translation>
    </message>
    <message>
        <source>青短冊</source>
        <comment>10-2</comment>
        <translation>Blue Ribbon</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>10-3</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>10-4</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>小野道風</source>
        <comment>11-1</comment>
        <translation>Rain Man</translation>
    </message>
    <message>
        <source>燕</source>
        <comment>11-2</comment>
        <translation>Swallow</translation>
    </message>
    <message>
        <source>赤短冊</source>
        <comment>11-3</comment>
        <translation>Red Ribbon</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>11-4</comment>
        <translation>Lightning</translation>
    </message>
    <message>
        <source>鳳凰</source>
        <comment>12-1</comment>
        <translation>Phoenix</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>12-2</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>12-3</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>かす</source>
        <comment>12-4</comment>
        <translation>Chaff</translation>
    </message>
    <message>
        <source>%1、%2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>GameKinds</name>
    <message>
        <source>4つの組札に、1月から12月まで月の順に札を積み上げます</source>
        <translation>Build four foundations up by month, from January to December</translation>
    </message>
    <message>
        <source>6つの列から、ペアになる札を2枚ずつ取り除きます</source>
        <translation>Remove matching pairs of cards from six columns</translation>
    </message>
    <message>
        <source>28枚のピラミッドから、ペアになる札を2枚ずつ取り除きます</source>
        <translation>Remove matching pairs of cards from a 28-card pyramid</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>設定ファイル %1 に次の問題がありました。その値には既定値を使います。

%2</source>
        <translation>The settings file %1 had these problems. Their defaults are used instead.

%2</translation>
    </message>
    <message>
        <source>
…ほか %1 件</source>
        <translation>
…and %1 more</translation>
    </message>
    <message>
        <source>これ以上進める手がありません</source>
        <translation>There are no more moves</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>カードを配る(&amp;D)</source>
        <translation>&amp;Deal</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>%1 がありません</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>%1 が数ではありません</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>%1 が範囲外です</source>
        <translation>%1 is out of range</translation>
    </message>
    <message>
        <source>%1 の山の数が違います</source>
        <translation>%1 has the wrong number of piles</translation>
    </message>
    <message>
        <source>%1 の札の並びが読めません</source>
        <translation>The cards of %1 cannot be read</translation>
    </message>
    <message>
        <source>%1 の札の数がこのゲームの山と合いません</source>
        <translation>%1 has more cards than a pile of this game holds</translation>
    </message>
    <message>
        <source>%1 に札でない値があります</source>
        <translation>%1 holds a value that is not a card</translation>
    </message>
    <message>
        <source>%1 に裏向きの札があってはならない山があります</source>
        <translation>%1 has a face-down card in a pile that holds none</translation>
    </message>
    <message>
        <source>%1 に同じ札が二枚あります</source>
        <translation>%1 holds the same card twice</translation>
    </message>
    <message>
        <source>%1 に足りない札があります</source>
        <translation>%1 is missing cards</translation>
    </message>
    <message>
        <source>%1 が捨て札の数を超えています</source>
        <translation>%1 is more than the cards in the waste</translation>
    </message>
    <message>
        <source>%1 のゲームは終わっています</source>
        <translation>The game in %1 is already over</translation>
    </message>
    <message>
        <source>%1 の札がゲームではありえない並びです</source>
        <translation>The cards in %1 lie as no game can lay them</translation>
    </message>
</context>
<context>
    <name>mukur3</name>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>点</source>
        <comment>after a score&apos;s digits</comment>
        <translation> pts</translation>
    </message>
    <message>
        <source>むくる ３</source>
        <translation>Mukuru 3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; のﾃﾞｰﾀ型が不正です</source>
        <translation>&apos;%1&apos; has the wrong type of data</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は %2～%3 の範囲外です</source>
        <translation>&apos;%1&apos; is outside %2 to %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は浮動小数点ではありません</source>
        <translation>&apos;%1&apos; is not a decimal number</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not a whole number</translation>
    </message>
    <message>
        <source>%1: %2（既定値 %3）</source>
        <translation>%1: %2 (default %3)</translation>
    </message>
    <message>
        <source>フォルダー %1 を作れません</source>
        <translation>The folder %1 cannot be made</translation>
    </message>
    <message>
        <source>ファイルに書き込めません（%1）</source>
        <translation>The file cannot be written (%1)</translation>
    </message>
    <message>
        <source>フォルダー %1 に書き込めません（%2）</source>
        <translation>The folder %1 cannot be written to (%2)</translation>
    </message>
    <message>
        <source>書き込めません（%1）</source>
        <translation>Cannot write (%1)</translation>
    </message>
    <message>
        <source>設定ファイルを読めません（%1）。すべて既定値で始めます</source>
        <translation>The settings file cannot be read (%1). Everything starts from the defaults</translation>
    </message>
    <message>
        <source>設定ファイルに読めない行があります。読めた値だけを使います</source>
        <translation>The settings file has lines that cannot be read. Only the values that could be read are used</translation>
    </message>
    <message>
        <source>書き込みに失敗しました</source>
        <translation>Writing failed</translation>
    </message>
    <message>
        <source>%1を保存できませんでした。

ファイル: %2
理由: %3

値はこのまま覚えておき、次に保存するときにもう一度書き込みます。</source>
        <translation>The %1 could not be saved.

File: %2
Reason: %3

The values are kept as they are and written again the next time the game saves.</translation>
    </message>
    <message>
        <source>設定とハイスコア</source>
        <translation>settings and high scores</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>settings</translation>
    </message>
    <message>
        <source>ハイスコア</source>
        <translation>high scores</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>statistics</translation>
    </message>
    <message>
        <source>続きのゲーム</source>
        <translation>game in progress</translation>
    </message>
    <message>
        <source>むくる ３ はもう動いていますが、応答がありません。</source>
        <translation>Mukuru 3 is already running, but it does not answer.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は統計の記録として読めません</source>
        <translation>&apos;%1&apos; is not a statistics record</translation>
    </message>
    <message>
        <source>%1: %2（空の記録から数えます）</source>
        <translation>%1: %2 (counting starts afresh)</translation>
    </message>
    <message>
        <source>ロックファイルを作れないため、同じ設定で二つ目のゲームが始まっても止められません。%1</source>
        <translation>No lock file could be made, so a second game on the same settings cannot be stopped from starting.%1</translation>
    </message>
</context>
<context>
    <name>mukur3::Demo</name>
    <message>
        <source>デモ: 手順を探しています…</source>
        <translation>Demo: looking for a line…</translation>
    </message>
    <message>
        <source>デモ: ここからクリアする手順が見つかりませんでした</source>
        <translation>Demo: no line to a clear was found from here</translation>
    </message>
    <message>
        <source>デモ中: キーかクリックで止まります</source>
        <translation>Demo: a key or a click stops it</translation>
    </message>
    <message>
        <source>デモを止めました</source>
        <translation>Demo stopped</translation>
    </message>
</context>
<context>
    <name>mukur3::GameLifecycle</name>
    <message>
        <source>前回のゲームは記録が壊れているため、続けられません。

%1</source>
        <translation>The last game cannot be continued: its record is damaged.

%1</translation>
    </message>
    <message>
        <source>前回のゲームを続けますか？</source>
        <translation>Continue the last game?</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>このゲームを破棄しますか？</source>
        <translation>Give up this game?</translation>
    </message>
    <message>
        <source>今後は確認しない</source>
        <translation>Do not ask again</translation>
    </message>
</context>
<context>
    <name>mukur3::HelpWindow</name>
    <message>
        <source>むくる ３ ヘルプ</source>
        <translation>Mukuru 3 Help</translation>
    </message>
</context>
<context>
    <name>mukur3::HintController</name>
    <message>
        <source>ヒント: ここからクリアできます（伏せ札を知った上で）</source>
        <translation>Hint: still winnable (face-down cards known)</translation>
    </message>
    <message>
        <source>ヒントを探しています…</source>
        <translation>Looking for a hint…</translation>
    </message>
    <message>
        <source>ここからはもうクリアできません（伏せ札を知った上で）</source>
        <translation>No longer winnable (face-down cards known)</translation>
    </message>
    <message>
        <source>これ以上進める手がありません</source>
        <translation>There are no more moves</translation>
    </message>
    <message>
        <source>ヒント（推測）: クリアできるかは分かりません</source>
        <translation>Hint (a guess): winnable or not is unknown</translation>
    </message>
</context>
<context>
    <name>mukur3::MainActions</name>
    <message>
        <source>カードを配る(&amp;D)</source>
        <translation>&amp;Deal</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>やり直し(&amp;E)</source>
        <translation>R&amp;edo</translation>
    </message>
    <message>
        <source>ヒント(&amp;H)</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>このゲームをやり直す(&amp;R)</source>
        <translation>&amp;Restart This Game</translation>
    </message>
    <message>
        <source>ゲーム番号を指定(&amp;N)...</source>
        <translation>Choose Game &amp;Number...</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱ</source>
        <translation>High Scores</translation>
    </message>
    <message>
        <source>統計(&amp;S)...</source>
        <translation>&amp;Statistics...</translation>
    </message>
    <message>
        <source>遊び方の設定(&amp;S)...</source>
        <translation>&amp;Settings...</translation>
    </message>
    <message>
        <source>ﾂｰﾙﾊﾞｰ(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽﾊﾞｰ(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>全画面表示(&amp;U)</source>
        <translation>F&amp;ull Screen</translation>
    </message>
    <message>
        <source>目次(&amp;H)</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)...</source>
        <translation>&amp;About Mukuru 3...</translation>
    </message>
    <message>
        <source>三枚ずつめくる</source>
        <translation>Turn three cards at a time</translation>
    </message>
    <message>
        <source>&lt;&lt;&lt; クリア  &gt;&gt;&gt;</source>
        <translation>&lt;&lt;&lt; Clear &gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>むくる３の終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>ゲーム(&amp;G)</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑの種類(&amp;G)</source>
        <translation>&amp;Game Type</translation>
    </message>
    <message>
        <source>このゲームをやり直す (No.%1)(&amp;R)</source>
        <translation>&amp;Restart This Game (No.%1)</translation>
    </message>
    <message>
        <source>オプション(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>表示倍率(&amp;Z)</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>ウィンドウに合わせる(&amp;F)</source>
        <translation>&amp;Fit to Window</translation>
    </message>
    <message>
        <source>アニメーション速度</source>
        <translation>Animation Speed</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>速く</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>最後は自動で組札へ送る(&amp;A)</source>
        <translation>&amp;Auto-Finish</translation>
    </message>
    <message>
        <source>デモ(&amp;M)</source>
        <translation>De&amp;mo</translation>
    </message>
    <message>
        <source>組札へ送って終わる(&amp;F)</source>
        <translation>&amp;Finish to the Foundations</translation>
    </message>
</context>
<context>
    <name>mukur3::TAboutBox</name>
    <message>
        <source>むくる３ のﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About Mukuru 3</translation>
    </message>
    <message>
        <source> むくる ３</source>
        <translation> Mukuru 3</translation>
    </message>
    <message>
        <source>ﾕｰｻﾞｰ名  :</source>
        <translation>User name:</translation>
    </message>
</context>
<context>
    <name>mukur3::THiScore</name>
    <message>
        <source>ｸﾘｱ</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱを初期化します</source>
        <translation>Clears the high scores</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>ﾊｲｽｺｱをすべて消去します。よろしいですか？</source>
        <translation>All high scores will be erased. Are you sure?</translation>
    </message>
</context>
<context>
    <name>mukur3::TMainForm</name>
    <message>
        <source>これ以上進める手がありません</source>
        <translation>There are no more moves</translation>
    </message>
    <message>
        <source>クリアできる配りを探しています…</source>
        <translation>Looking for a winnable deal…</translation>
    </message>
    <message>
        <source>No.%1: クリアできる配り（伏せ札を知った上で）</source>
        <translation>No.%1: winnable (face-down cards known)</translation>
    </message>
    <message>
        <source>クリアできると確かめられた配りが見つかりませんでした (No.%1)</source>
        <translation>No deal proven winnable was found (No.%1)</translation>
    </message>
    <message>
        <source>ゲーム番号:</source>
        <translation>Game number:</translation>
    </message>
    <message>
        <source>ゲーム番号は 0 から 4294967295 までの数です</source>
        <translation>A game number is a number from 0 to 4294967295</translation>
    </message>
    <message>
        <source>練習 </source>
        <translation>Practice </translation>
    </message>
    <message>
        <source>クリックすると配り終えます</source>
        <translation>Click to finish the deal</translation>
    </message>
    <message>
        <source>元に戻せるのは1手だけです。練習モードなら何手でも戻せます</source>
        <translation>Only one move can be undone. Practice mode undoes every move.</translation>
    </message>
    <message>
        <source>F2 で配ります
F1 で遊び方

%1&#x3000;難易度 %2</source>
        <translation>F2 deals
F1 explains the games

%1, level %2</translation>
    </message>
    <message>
        <source>札がすべて表になりました。F9 で組札へ送れます</source>
        <translation>All cards are up: F9 sends them home</translation>
    </message>
</context>
<context>
    <name>mukur3::TOptionDlg</name>
    <message>
        <source>遊び方の設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>General</translation>
    </message>
    <message>
        <source>ｶｰﾄﾞ</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>背景</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑ</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>ｱﾆﾒｰｼｮﾝ</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>アニメーション速度</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>速く</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>山札表現法</source>
        <translation>How the stock is drawn</translation>
    </message>
    <message>
        <source>横に厚み</source>
        <translation>Thick side</translation>
    </message>
    <message>
        <source>1枚だけ</source>
        <translation>One card</translation>
    </message>
    <message>
        <source>左上へずらす</source>
        <translation>Up-left</translation>
    </message>
    <message>
        <source>右上へずらす</source>
        <translation>Up-right</translation>
    </message>
    <message>
        <source>左下へずらす</source>
        <translation>Down-left</translation>
    </message>
    <message>
        <source>右下へずらす</source>
        <translation>Down-right</translation>
    </message>
    <message>
        <source>ｶｰﾄﾞの種類の表示</source>
        <translation>Card names</translation>
    </message>
    <message>
        <source>月のみ</source>
        <translation>Month only</translation>
    </message>
    <message>
        <source>詳しく</source>
        <translation>In full</translation>
    </message>
    <message>
        <source>ｶｰﾄﾞのめくり方</source>
        <translation>Turning the stock</translation>
    </message>
    <message>
        <source>1枚ずつ</source>
        <translation>One card</translation>
    </message>
    <message>
        <source>3枚ずつ</source>
        <translation>Three cards</translation>
    </message>
    <message>
        <source>そろえ方 (Game2; Game3)</source>
        <translation>Pairs (Game2, Game3)</translation>
    </message>
    <message>
        <source>前回のゲームを続ける</source>
        <translation>Resume last game</translation>
    </message>
    <message>
        <source>終了したときのゲームを、次に始めたとき聞かずに続けます</source>
        <translation>The game left at exit goes on at the next start, without a question</translation>
    </message>
    <message>
        <source>言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>システムに合わせる</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>足して１３</source>
        <translation>Sum of 13</translation>
    </message>
    <message>
        <source>（例）  1月+12月</source>
        <translation>(e.g.)  Jan + Dec</translation>
    </message>
    <message>
        <source>同じ月</source>
        <translation>Same month</translation>
    </message>
    <message>
        <source>他の色</source>
        <translation>Other colours</translation>
    </message>
    <message>
        <source>難易度</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>A  やさし</source>
        <translation>A  easy</translation>
    </message>
    <message>
        <source>G  むず</source>
        <translation>G  hard</translation>
    </message>
    <message>
        <source>場札の数が違う</source>
        <translation>Sizes of the layout differ</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>クリアできる配りだけ</source>
        <translation>Winnable deals only</translation>
    </message>
    <message>
        <source>解けると確かめられた配りだけを配ります（伏せ札を知った上で）</source>
        <translation>Deals only games proven winnable (knowing the face-down cards)</translation>
    </message>
    <message>
        <source>練習モード</source>
        <translation>Practice mode</translation>
    </message>
    <message>
        <source>何手でも戻せてやり直せます。得点はハイスコアに入りません</source>
        <translation>Undo and redo any number of moves. Scores do not go into the high scores</translation>
    </message>
    <message>
        <source>破棄を確認しない</source>
        <translation>Do not ask before giving up</translation>
    </message>
    <message>
        <source>遊んでいるゲームを、聞かずに配り直します</source>
        <translation>Deals again over a game in progress without a question</translation>
    </message>
    <message>
        <source>赤い枠に白の切れ目</source>
        <translation>Dashed red frames</translation>
    </message>
    <message>
        <source>Game1 の赤い枠を、色を見なくても黒い枠と見分けられるようにします</source>
        <translation>Lets Game1 red frames be told from black ones without seeing colour</translation>
    </message>
</context>
<context>
    <name>mukur3::TRetryDlg</name>
    <message>
        <source>クリア</source>
        <translation>Cleared</translation>
    </message>
    <message>
        <source>もう一度？</source>
        <translation>Play again?</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>mukur3::TStatisticsDlg</name>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>ゲームの種類(&amp;K):</source>
        <translation>Game &amp;type:</translation>
    </message>
    <message>
        <source>すべて</source>
        <translation>All</translation>
    </message>
    <message>
        <source>ゲーム</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>めくり</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>プレイ</source>
        <translation>Played</translation>
    </message>
    <message>
        <source>勝ち</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>勝率</source>
        <translation>Won %</translation>
    </message>
    <message>
        <source>連勝中</source>
        <translation>Streak</translation>
    </message>
    <message>
        <source>最長連勝</source>
        <translation>Best streak</translation>
    </message>
    <message>
        <source>最高得点</source>
        <translation>Best score</translation>
    </message>
    <message>
        <source>最速クリア</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>最近の結果（最大 20 ゲーム、古い順。上が勝ち、下が負け）</source>
        <translation>Recent results (up to 20 games, oldest first; up is a win, down a loss)</translation>
    </message>
    <message>
        <source>リセット(&amp;R)</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>閉じる(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>3枚</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>1枚</source>
        <translation>One</translation>
    </message>
    <message>
        <source>%1 の統計</source>
        <translation>the statistics of %1</translation>
    </message>
    <message>
        <source>すべての統計</source>
        <translation>all statistics</translation>
    </message>
    <message>
        <source>%1を消去します。元に戻せません。よろしいですか？</source>
        <translation>Erase %1? This cannot be undone.</translation>
    </message>
</context>
<context>
    <name>mukur3::TableAccessible</name>
    <message>
        <source>裏向きの札</source>
        <translation>face-down card</translation>
    </message>
    <message>
        <source>台</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>山札</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>捨て札</source>
        <translation>Waste</translation>
    </message>
    <message>
        <source>組札 %1</source>
        <translation>Foundation %1</translation>
    </message>
    <message>
        <source>ペア置き場</source>
        <translation>Pair pile</translation>
    </message>
    <message>
        <source>ペア置き場 %1</source>
        <translation>Pair pile %1</translation>
    </message>
    <message>
        <source>列 %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <source>空き地 %1</source>
        <translation>Free spot %1</translation>
    </message>
    <message>
        <source>ピラミッド %1段目 %2枚目</source>
        <translation>Pyramid row %1, card %2</translation>
    </message>
    <message>
        <source>%1、空</source>
        <translation>%1, empty</translation>
    </message>
    <message>
        <source>%1、1枚</source>
        <translation>%1, 1 card</translation>
    </message>
    <message>
        <source>%1、%2枚</source>
        <translation>%1, %2 cards</translation>
    </message>
    <message>
        <source>%1 を %2 へ</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>%1 を表に</source>
        <translation>%1 turned up</translation>
    </message>
</context>
</TS>
