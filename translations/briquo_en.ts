<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>briquo::BestGamesDialog</name>
    <message>
        <source>ベストゲーム</source>
        <translation>Best games</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>得点</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>ライン</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>はい</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>いいえ</source>
        <translation>no</translation>
    </message>
    <message>
        <source>読めません</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>まだ記録がありません。</source>
        <translation>No recorded games yet.</translation>
    </message>
    <message>
        <source>見る</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>briquo::ControlsDialog</name>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>ピースを左へ</source>
        <translation>shifts the piece left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>ピースを右へ</source>
        <translation>shifts the piece right</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>回転（ほかのキーを押していないとき）</source>
        <translation>turns the piece, when no other key is held</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>落下を速める</source>
        <translation>lets the piece fall faster</translation>
    </message>
    <message>
        <source>ボタン1</source>
        <translation>Button 1</translation>
    </message>
    <message>
        <source>回転&#x3000;ＯＲ&#x3000;スタート</source>
        <translation>turns the piece, or starts a game</translation>
    </message>
    <message>
        <source>ボタン2</source>
        <translation>Button 2</translation>
    </message>
    <message>
        <source>動作なし</source>
        <translation>no move of its own</translation>
    </message>
    <message>
        <source>ボタン3</source>
        <translation>Button 3</translation>
    </message>
    <message>
        <source>ボタン4</source>
        <translation>Button 4</translation>
    </message>
    <message>
        <source>操作キー</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>キーをクリックして、新しいキーを押してください。ジョイスティックはそのままです。</source>
        <translation>Click a key, then press the new one. The joystick stays as it is.</translation>
    </message>
    <message>
        <source>初期設定</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>キーを押す…</source>
        <translation>Press a key…</translation>
    </message>
    <message>
        <source>Ctrl+Qはゲームを終了するキーです。</source>
        <translation>Ctrl+Q quits the game: it cannot be a game key.</translation>
    </message>
    <message>
        <source>%1: キーは一つずつ押してください。</source>
        <translation>%1: one key alone, please.</translation>
    </message>
    <message>
        <source>%1はゲームのコマンドのキーです。</source>
        <translation>%1 is one of the game&apos;s commands: it cannot be a game key.</translation>
    </message>
    <message>
        <source>このキーは使えません。</source>
        <translation>This key cannot be a game key.</translation>
    </message>
    <message>
        <source>%1は%2のキーでしたが、%3のキーになりました。</source>
        <translation>%1 was %2&apos;s key: it is %3&apos;s now.</translation>
    </message>
    <message>
        <source>ゲームのもとのキーに戻しました。</source>
        <translation>The game&apos;s own keys are back.</translation>
    </message>
</context>
<context>
    <name>briquo::GameMenu</name>
    <message>
        <source>全画面表示</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>ヘルプカード</source>
        <translation>Help card</translation>
    </message>
    <message>
        <source>ヘルプの言語</source>
        <translation>Help language</translation>
    </message>
    <message>
        <source>効果音</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>操作キー…</source>
        <translation>Controls…</translation>
    </message>
    <message>
        <source>ベストゲーム…</source>
        <translation>Best games…</translation>
    </message>
    <message>
        <source>この設定を保存</source>
        <translation>Keep these settings</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>メニュー</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>設定を保存できませんでした:
%1</source>
        <translation>The settings were not kept:
%1</translation>
    </message>
    <message>
        <source>設定を保存しました:
%1</source>
        <translation>The settings are kept in
%1</translation>
    </message>
    <message>
        <source>見るのをやめる</source>
        <translation>Stop watching</translation>
    </message>
</context>
<context>
    <name>briquo::HelpWindow</name>
    <message>
        <source>３個以上同時に消すとレベルアップ</source>
        <comment>Label8</comment>
        <extracomment>Under the orb; two lines of 137 px in 12 pt bold</extracomment>
        <translation>Wipe 3 or more at once: LEVEL UP</translation>
    </message>
    <message>
        <source>落ちたラインを無条件に消去</source>
        <comment>Label9</comment>
        <extracomment>Under the sword; two lines of 113 px in 12 pt bold</extracomment>
        <translation>Wipes its rows, full or not</translation>
    </message>
    <message>
        <source>カーソルキー</source>
        <comment>Label1</comment>
        <extracomment>Above the arrow keys; one line of 97 px in 12 pt bold</extracomment>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>回転&#x3000;ＯＲ&#x3000;スタート</source>
        <comment>Label2</comment>
        <extracomment>What Up does; one line of 145 px in 12 pt bold</extracomment>
        <translation>Turn the piece</translation>
    </message>
    <message>
        <source>左</source>
        <comment>Label3</comment>
        <extracomment>Under the left-arrow key; one line of 17 px in 12 pt bold</extracomment>
        <translation>L</translation>
    </message>
    <message>
        <source>落下</source>
        <comment>Label4</comment>
        <extracomment>Under the down-arrow key; one line of 41 px in 12 pt bold</extracomment>
        <translation>Fall</translation>
    </message>
    <message>
        <source>右</source>
        <comment>Label5</comment>
        <extracomment>Under the right-arrow key; one line of 17 px in 12 pt bold</extracomment>
        <translation>R</translation>
    </message>
    <message>
        <source>回転&#x3000;ＯＲ&#x3000;スタート</source>
        <comment>Label7</comment>
        <extracomment>What Space does; one line of 145 px in 12 pt bold</extracomment>
        <translation>Turn  OR  Start</translation>
    </message>
    <message>
        <source>推奨解像度1024ｘ768</source>
        <comment>Label11</comment>
        <extracomment>The screen the game was laid out for; one line of 137 px in 9.75 pt bold</extracomment>
        <translation>Best at 1024 x 768</translation>
    </message>
    <message>
        <source>スペースキー</source>
        <comment>Label6</comment>
        <extracomment>The key in the frame; one line of 97 px in 12 pt bold</extracomment>
        <translation>Space or Z</translation>
    </message>
</context>
</TS>
