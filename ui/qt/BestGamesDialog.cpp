// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#include "ui/qt/BestGamesDialog.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace briquo {

namespace {

// The row's game, by its place in the list, whatever order the table shows.
constexpr int kGameRole = Qt::UserRole;
// What a column sorts by: the moment, a number, whether finished.
constexpr int kSortRole = Qt::UserRole + 1;

class SortedItem : public QTableWidgetItem {
  public:
    SortedItem(const QString& text, qint64 sortKey, Qt::Alignment alignment) : QTableWidgetItem(text) {
        setData(kSortRole, sortKey);
        setTextAlignment(alignment | Qt::AlignVCenter);
        setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
    bool operator<(const QTableWidgetItem& other) const override {
        return data(kSortRole).toLongLong() < other.data(kSortRole).toLongLong();
    }
};

QString localMoment(std::chrono::sys_seconds moment) {
    return QDateTime::fromSecsSinceEpoch(moment.time_since_epoch().count())
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace

BestGamesDialog::BestGamesDialog(std::vector<recording::ListedGame> games, const QString& folder,
                                 QWidget* parent)
    : QDialog(parent), games_(std::move(games)), table_(new QTableWidget(this)) {
    setObjectName("bestGamesDialog");
    setWindowTitle(tr("ベストゲーム"));
    setModal(true);

    table_->setObjectName("bestGamesTable");
    table_->setColumnCount(kColumns);
    table_->setHorizontalHeaderLabels(
        {tr("日時"), tr("得点"), tr("ライン"), tr("レベル"), tr("時間"), tr("終了")});
    table_->setRowCount(static_cast<int>(games_.size()));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->setWordWrap(false);
    const Qt::Alignment right = Qt::AlignRight;
    for (std::size_t i = 0; i < games_.size(); ++i) {
        const recording::ListedGame& game = games_[i];
        const int row = static_cast<int>(i);
        const auto cell = [&](Column column, QTableWidgetItem* item) {
            item->setData(kGameRole, static_cast<qulonglong>(i));
            if (!game.figures) {
                item->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
                item->setToolTip(QString::fromStdString(game.problem));
            }
            table_->setItem(row, column, item);
        };
        cell(ended, new SortedItem(localMoment(game.name.ended), game.name.ended.time_since_epoch().count(),
                                   Qt::AlignLeft));
        cell(points, new SortedItem(QString::number(game.points()), game.points(), right));
        if (const std::optional<recording::GameFigures>& figures = game.figures) {
            cell(lines, new SortedItem(QString::number(figures->lines), figures->lines, right));
            cell(level, new SortedItem(QString::fromStdString(recording::levelText(figures->level)),
                                       figures->level, right));
            cell(played, new SortedItem(QString::fromStdString(recording::playedTimeText(figures->playedMs)),
                                        figures->playedMs, right));
            cell(finished, new SortedItem(figures->finished ? tr("はい") : tr("いいえ"),
                                          figures->finished ? 1 : 0, Qt::AlignLeft));
        } else {
            // Not known: after every game that can be read when a column sorts the most first.
            for (const Column column : {lines, level, played}) {
                cell(column, new SortedItem(QStringLiteral("—"), -1, right));
            }
            cell(finished, new SortedItem(tr("読めません"), -1, Qt::AlignLeft));
        }
    }
    // Best first, as the list came: the sort is stable, so equal points stay newest first.
    table_->setSortingEnabled(true);
    table_->horizontalHeader()->setSortIndicator(points, Qt::DescendingOrder);
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);

    auto* layout = new QVBoxLayout(this);
    if (games_.empty()) {
        auto* none = new QLabel(tr("まだ記録がありません。"), this);
        none->setObjectName("bestGamesNone");
        layout->addWidget(none);
    }
    layout->addWidget(table_);
    auto* where = new QLabel(folder, this);
    where->setObjectName("bestGamesFolder");
    where->setEnabled(false);
    layout->addWidget(where);

    auto* buttons = new QHBoxLayout;
    watch_ = new QPushButton(tr("見る"), this);
    watch_->setObjectName("bestGamesWatch");
    watch_->setDefault(true);
    auto* close = new QPushButton(tr("閉じる"), this);
    close->setObjectName("bestGamesClose");
    close->setAutoDefault(false);
    buttons->addStretch(1);
    buttons->addWidget(watch_);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(watch_, &QPushButton::clicked, this, &BestGamesDialog::watchSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &BestGamesDialog::watchSelected);
    connect(table_, &QTableWidget::itemSelectionChanged, this,
            [this] { watch_->setEnabled(selectedGame() != nullptr); });
    if (!games_.empty()) {
        table_->selectRow(0);
    }
    watch_->setEnabled(selectedGame() != nullptr);

    // Wide enough for every column; as tall as a dozen rows.
    int width = 0;
    for (int column = 0; column < kColumns; ++column) {
        width += table_->columnWidth(column);
    }
    table_->setMinimumWidth(width + 2 * table_->frameWidth() + 24);
    resize(sizeHint().width(),
           std::max(sizeHint().height(), 12 * table_->verticalHeader()->defaultSectionSize()));
}

const recording::ListedGame* BestGamesDialog::selectedGame() const {
    const QList<QTableWidgetItem*> selected = table_->selectedItems();
    if (selected.isEmpty()) {
        return nullptr;
    }
    const recording::ListedGame& game = games_[selected.front()->data(kGameRole).toULongLong()];
    return game.figures ? &game : nullptr;
}

void BestGamesDialog::watchSelected() {
    if (const recording::ListedGame* game = selectedGame()) {
        chosen_ = game->file;
        accept();
    }
}

}  // namespace briquo
