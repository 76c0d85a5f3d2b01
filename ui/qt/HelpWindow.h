#pragma once

#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;

namespace briquo {

// A picture of the card, drawn as it is: a disabled label would grey it out, and the whole card
// is disabled.
class HelpPicture : public QWidget {
  public:
    HelpPicture(const QPixmap& picture, QWidget* parent) : QWidget(parent), picture_(picture) {}
    const QPixmap& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

// The help card beside the main window: the orb and the sword, the keys, in Japanese. It takes no
// input at all, and every 33 ms it puts itself back against the main window's right edge, so it
// follows when the player drags the main window.
class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    static constexpr int kClientWidth = 174;
    static constexpr int kClientHeight = 447;  // the main window's client height
    static constexpr int kDockPeriodMs = 33;

    // orb and sword are the main window's tile pictures; they are shown stretched to 32 × 32.
    HelpWindow(QWidget* mainWindow, const QPixmap& orb, const QPixmap& sword);

    // Its only way to close: the main window asks (HELPOFF, or its own closing).
    void closeFromMainWindow();

    // Left against the main window's outer right edge, tops level. Never kept on the screen: with
    // the main window near the right edge the card goes partly or wholly off it.
    void hlp_Timer();

    const QTimer& hlp() const { return hlp_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QLabel* addLabel(const QString& text, int left, int top, int width, int height, double points,
                     QWidget* parent);
    HelpPicture* addImage(const QPixmap& picture, int left, int top);

    QPointer<QWidget> mainWindow_;
    QTimer hlp_;
    bool loaded_ = false;
    bool closing_ = false;  // asked by the main window; any other close is refused
};

}  // namespace briquo
