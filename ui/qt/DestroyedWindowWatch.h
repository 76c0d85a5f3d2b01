// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The BRIQUO developers
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace briquo {

// Watches the X server's word that one of the program's top-level windows was destroyed by
// someone else (XDestroyWindow from another client): Qt keeps the widget, which then never sees
// another event. Tells the owner once, from the event loop, and keeps quiet the errors Qt's later
// requests on the lost window draw. Does nothing on other platforms.
class DestroyedWindowWatch : public QAbstractNativeEventFilter {
  public:
    explicit DestroyedWindowWatch(std::function<void(QWidget*)> onDestroyed);
    ~DestroyedWindowWatch() override;
    DestroyedWindowWatch(const DestroyedWindowWatch&) = delete;
    DestroyedWindowWatch& operator=(const DestroyedWindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    bool isLost(unsigned int windowId) const;

    std::function<void(QWidget*)> onDestroyed_;
    std::vector<unsigned int> lost_;  // the native ids destroyed so far
};

}  // namespace briquo
