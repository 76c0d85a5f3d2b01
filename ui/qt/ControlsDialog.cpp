// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/ControlsDialog.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace briquo {

namespace {

// What each input does in the game: the turn and the start are button 1's and Up's; buttons 2 to
// 4 are read but move nothing.
struct InputText {
    const char* name;
    const char* does;
};
const InputText kInputTexts[kGameInputCount] = {
    {QT_TRANSLATE_NOOP("briquo::ControlsDialog", "左"),
     QT_TRANSLATE_NOOP("briquo::ControlsDialog", "ピースを左へ")},
    {QT_TRANSLATE_NOOP("briquo::ControlsDialog", "右"),
     QT_TRANSLATE_NOOP("briquo::ControlsDialog", "ピースを右へ")},
    {QT_TRANSLATE_NOOP("briquo::ControlsDialog", "上"),
     QT_TRANSLATE_NOOP("briquo::ControlsDialog", "回転（ほかのキーを押していないとき）")},
    {QT_TRANSLATE_NOOP("briquo::ControlsDialog", "下"),
     QT_TRANSLATE_NOOP("briquo::ControlsDialog", "落下を速める")},
    {QT_TRANSLATE_NOOP("briquo::ControlsDialog", "ボタン1"),
     QT_TRANSLATE_NOOP("briquo::ControlsDialog", "回転　ＯＲ　スタート")},
    {QT_TRANSLATE_NOOP("briquo::ControlsDialog", "ボタン2"),
     QT_TRANSLATE_NOOP("briquo::ControlsDialog", "動作なし")},
    {QT_TRANSLATE_NOOP("briquo::ControlsDialog", "ボタン3"),
     QT_TRANSLATE_NOOP("briquo::ControlsDialog", "動作なし")},
    {QT_TRANSLATE_NOOP("briquo::ControlsDialog", "ボタン4"),
     QT_TRANSLATE_NOOP("briquo::ControlsDialog", "動作なし")},
};

constexpr int kKeyButtonWidth = 110;

bool isModifierKey(int qtKey) {
    return qtKey == Qt::Key_Shift || qtKey == Qt::Key_Control || qtKey == Qt::Key_Alt ||
           qtKey == Qt::Key_Meta || qtKey == Qt::Key_AltGr;
}

}  // namespace

ControlsDialog::ControlsDialog(const KeyMap& keys, QWidget* parent) : QDialog(parent), keys_(keys) {
    setObjectName("controlsDialog");
    setWindowTitle(tr("操作キー"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(
        tr("キーをクリックして、新しいキーを押してください。ジョイスティックはそのままです。"), this);
    hint->setObjectName("controlsHint");
    layout->addWidget(hint);

    auto* grid = new QGridLayout;
    for (const GameInputKeys& input : gameInputs()) {
        const int row = static_cast<int>(input.input);
        auto* name = new QLabel(inputName(input.input), this);
        QFont bold = name->font();
        bold.setBold(true);
        name->setFont(bold);
        grid->addWidget(name, row, 0);
        grid->addWidget(new QLabel(tr(kInputTexts[row].does), this), row, 1);
        for (int which = 0; which < kKeysPerInput; ++which) {
            auto* button = new QPushButton(this);
            button->setObjectName(QStringLiteral("%1.%2").arg(QLatin1String(input.name)).arg(which + 1));
            button->setCheckable(true);
            button->setAutoDefault(false);
            button->setFixedWidth(kKeyButtonWidth);
            connect(button, &QPushButton::clicked, this, [this, input = input.input, which](bool checked) {
                if (checked) {
                    listen(input, which);
                } else {
                    stopListening();
                }
            });
            buttons_[static_cast<std::size_t>(row)][static_cast<std::size_t>(which)] = button;
            grid->addWidget(button, row, 2 + which);
        }
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    note_ = new QLabel(this);
    note_->setObjectName("controlsNote");
    note_->setWordWrap(true);
    note_->setMinimumHeight(2 * note_->fontMetrics().height());
    layout->addWidget(note_);

    auto* buttons = new QHBoxLayout;
    auto* defaults = new QPushButton(tr("初期設定"), this);
    defaults->setObjectName("controlsDefaults");
    defaults->setAutoDefault(false);
    connect(defaults, &QPushButton::clicked, this, &ControlsDialog::giveDefaults);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName("controlsOk");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(tr("キャンセル"), this);
    cancel->setObjectName("controlsCancel");
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(defaults);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    showKeys();
}

ControlsDialog::~ControlsDialog() {
    stopListening();
}

QPushButton* ControlsDialog::keyButton(GameInput input, int which) const {
    return buttons_[static_cast<std::size_t>(input)][static_cast<std::size_t>(which)];
}

QString ControlsDialog::inputName(GameInput input) const {
    return tr(kInputTexts[static_cast<std::size_t>(input)].name);
}

void ControlsDialog::listen(GameInput input, int which) {
    stopListening();
    listening_ = KeySlot{input, which};
    keyButton(input, which)->setChecked(true);
    keyButton(input, which)->setText(tr("キーを押す…"));
    qApp->installEventFilter(this);
}

void ControlsDialog::stopListening() {
    if (!listening_) {
        return;
    }
    qApp->removeEventFilter(this);
    listening_.reset();
    pendingModifier_ = 0;
    showKeys();
}

bool ControlsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (!listening_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            event->accept();  // the key is ours: no shortcut takes it
            return true;
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->isAutoRepeat()) {
                return true;
            }
            if (isModifierKey(key->key())) {
                pendingModifier_ = key->key();
                return true;
            }
            pendingModifier_ = 0;
            const Qt::KeyboardModifiers held = key->modifiers() & ~Qt::KeypadModifier;
            if (held != Qt::NoModifier) {
                const QString combination =
                    QKeySequence(key->keyCombination()).toString(QKeySequence::NativeText);
                note_->setText(key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Q)
                                   ? tr("Ctrl+Qはゲームを終了するキーです。")
                                   : tr("%1: キーは一つずつ押してください。").arg(combination));
                return true;
            }
            take(key->key());
            return true;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat() && key->key() == pendingModifier_) {
                take(pendingModifier_);
            }
            return true;
        }
        case QEvent::MouseButtonPress:
            // A click anywhere but on the key being set gives up waiting for it.
            if (watched != keyButton(listening_->input, listening_->which) && watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->window() == this) {
                stopListening();
            }
            return false;
        default:
            return false;
    }
}

void ControlsDialog::take(int qtKey) {
    const QString shown = shownKeyName(gameKeyCode(qtKey));
    if (isCommandKey(qtKey)) {
        note_->setText(tr("%1はゲームのコマンドのキーです。").arg(shown));
        return;
    }
    if (!keyName(gameKeyCode(qtKey))) {
        note_->setText(tr("このキーは使えません。"));
        return;
    }
    const KeySlot slot = *listening_;
    const std::optional<KeySlot> before = keys_.assign(slot, qtKey);
    note_->clear();
    if (before && before->input != slot.input) {
        note_->setText(tr("%1は%2のキーでしたが、%3のキーになりました。")
                           .arg(shown, inputName(before->input), inputName(slot.input)));
    }
    stopListening();
}

void ControlsDialog::showKeys() {
    for (const GameInputKeys& input : gameInputs()) {
        for (int which = 0; which < kKeysPerInput; ++which) {
            QPushButton* button = keyButton(input.input, which);
            button->setChecked(false);
            button->setText(shownKeyName(keys_.qtKey({input.input, which})));
        }
    }
}

void ControlsDialog::giveDefaults() {
    stopListening();
    keys_ = KeyMap::defaults();
    showKeys();
    note_->setText(tr("ゲームのもとのキーに戻しました。"));
}

}  // namespace briquo
