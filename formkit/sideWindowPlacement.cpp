// SPDX-FileCopyrightText: 2027 the Tabor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sideWindowPlacement.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

// Marks the windows that showBeside() placed.
constexpr char sideWindowProperty[] = "taborSideWindow";

qint64 area(const QRect &r) { return r.isEmpty() ? 0 : qint64(r.width()) * r.height(); }

int clamped(int at, int first, int lastStart) { return std::clamp(at, first, std::max(first, lastStart)); }

// The window first, moved along the band beside (vertical) or below and
// above the main window to the place nearest to where it stands that is
// on the screen and clear of the main window and the others; or none.
std::optional<QRect> clearPlaceInBand(const QRect &main, const QRect &available, const QList<QRect> &shown,
                                      const QRect &first, bool vertical)
{
    const int start = vertical ? available.top() : available.left();
    // bottom() and right() of a QRect are the last pixel inside it, hence the + 1: an area from 0
    // to 1079 and a frame 300 high give 780 as the last start.
    const int lastStart = vertical ? available.bottom() + 1 - first.height() : available.right() + 1 - first.width();
    const int length = vertical ? first.height() : first.width();
    const int wantedAt = clamped(vertical ? first.top() : first.left(), start, lastStart);
    QList<int> starts = {wantedAt};
    for (const QRect &other : shown) {
        // Apart from the wanted place, only the places just after and just before a shown window
        // can be the nearest clear ones. For another window from 100 to 399 and a length of 200
        // they start at 408 and at -108.
        starts << (vertical ? other.bottom() : other.right()) + 1 + sideWindowPlacement::gap;
        starts << (vertical ? other.top() : other.left()) - sideWindowPlacement::gap - length;
    }
    // Nearest first, so that the loop below can stop at the first clear place; stable, so that of
    // two equally near the one added earlier wins.
    std::stable_sort(starts.begin(), starts.end(),
                     [wantedAt](int a, int b) { return std::abs(a - wantedAt) < std::abs(b - wantedAt); });
    for (int at : std::as_const(starts)) {
        // A start outside the area is dropped, not clamped: clamping could push it back over the
        // window it was meant to avoid.
        if (at < start || at > lastStart)
            continue;
        const QRect candidate = vertical ? QRect(first.left(), at, first.width(), first.height())
                                         : QRect(at, first.top(), first.width(), first.height());
        const bool clear = !candidate.intersects(main) &&
                           std::none_of(shown.begin(), shown.end(),
                                        [&candidate](const QRect &other) { return candidate.intersects(other); });
        if (clear)
            return candidate;
    }
    return std::nullopt;
}

// The place of a window of size, of those at the main window's sides and
// at the screen's edges, that covers least of the main window and the others.
QRect leastCovering(const QRect &main, const QSize &size, const QRect &available, const QList<QRect> &shown)
{
    const int gap = sideWindowPlacement::gap;
    const int lastX = available.right() + 1 - size.width();
    const int lastY = available.bottom() + 1 - size.height();
    const int xs[] = {main.right() + 1 + gap, main.left() - gap - size.width(), available.left(), lastX, main.left()};
    const int ys[] = {main.top(), main.bottom() + 1 + gap, main.top() - gap - size.height(), available.top(), lastY};
    QRect best;
    qint64 leastCovered = -1;
    for (int y : ys) {
        for (int x : xs) {
            const QRect candidate(QPoint(clamped(x, available.left(), lastX), clamped(y, available.top(), lastY)),
                                  size);
            qint64 covered = area(candidate & main);
            for (const QRect &other : shown)
                covered += area(candidate & other);
            if (leastCovered < 0 || covered < leastCovered) {
                leastCovered = covered;
                best = candidate;
            }
        }
    }
    return best;
}

QMargins frameMargins(const QWidget *window)
{
    // frameGeometry() includes the window manager's frame and geometry() does not, so the
    // differences are the widths of the title bar and borders.
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// The screen that holds most of frame, or none.
QScreen *screenHolding(const QRect &frame)
{
    QScreen *best = nullptr;
    qint64 most = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const qint64 held = area(screen->geometry() & frame);
        // Starting at 0 and comparing strictly, a screen that holds nothing of the frame is not
        // chosen, and of two equals the first stays.
        if (held > most) {
            most = held;
            best = screen;
        }
    }
    return best;
}

void moveOnScreen(QWidget *window)
{
    const QRect frame = window->frameGeometry();
    // move() takes the corner of the frame for a top-level window, so no margins are subtracted. A
    // frame that no screen holds stays where it is.
    if (QScreen *screen = screenHolding(frame))
        window->move(sideWindowPlacement::onto(frame, screen->availableGeometry()).topLeft());
}

// The window manager frames a window only once it is shown: then its
// frame is brought onto the screen once more.
class framedAgain : public QObject
{
public:
    // The window is the parent, so this object goes with it even if the window is never shown.
    explicit framedAgain(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show) {
            shown = true;
            moveOnScreen(window);
        } else if (shown && event->type() == QEvent::Move) {
            // The first move after the show is the window manager's frame.
            window->removeEventFilter(this);
            // The filter is off before the window is moved, since that move causes a Move event of
            // its own. Deletion waits for the event loop, as this object's method is still
            // running.
            deleteLater();
            moveOnScreen(window);
        }
        return false;
    }

private:
    bool shown = false;
};

} // namespace

QRect sideWindowPlacement::onto(const QRect &frame, const QRect &available)
{
    // Cut first, so that the range to clamp in is a valid one. On an area from 0 to 1919, a frame
    // 800 wide at 1500 goes to 1120.
    const QSize size = frame.size().boundedTo(available.size());
    return QRect(QPoint(clamped(frame.left(), available.left(), available.right() + 1 - size.width()),
                        clamped(frame.top(), available.top(), available.bottom() + 1 - size.height())),
                 size);
}

QRect sideWindowPlacement::place(const QRect &main, const QSize &wanted, const QRect &available,
                                 const QList<QRect> &shown, const QSize &least)
{
    const QSize size = wanted.expandedTo(least).boundedTo(available.size());
    // A window cannot be made narrower or lower than its layout allows.
    const int fewestColumns = std::max(narrowest, least.width());
    const int fewestRows = std::max(lowest, least.height());
    // Beside: the width left of and right of the main window, the one with
    // more room first.
    const int right = available.right() - main.right() - gap;
    const int left = main.left() - gap - available.left();
    for (const bool onTheRight : {right >= left, right < left}) {
        const int room = onTheRight ? right : left;
        const int width = std::min(size.width(), room);
        if (width < size.width() && width < fewestColumns)
            continue;
        const int x = onTheRight ? main.right() + 1 + gap : main.left() - gap - width;
        if (const auto at = clearPlaceInBand(main, available, shown, QRect(x, main.top(), width, size.height()), true))
            return *at;
    }
    const int below = available.bottom() - main.bottom() - gap;
    const int above = main.top() - gap - available.top();
    for (const bool isBelow : {below >= above, below < above}) {
        const int room = isBelow ? below : above;
        const int height = std::min(size.height(), room);
        if (height < size.height() && height < fewestRows)
            continue;
        const int y = isBelow ? main.bottom() + 1 + gap : main.top() - gap - height;
        if (const auto at =
                clearPlaceInBand(main, available, shown, QRect(main.left(), y, size.width(), height), false))
            return *at;
    }
    // No room anywhere: the window as narrow as it can be.
    const QSize narrowed(least.width() > 0 ? std::min(least.width(), size.width()) : size.width(), size.height());
    return leastCovering(main, narrowed, available, shown);
}

void sideWindowPlacement::showBeside(QWidget *window, const QSize &wanted)
{
    if (window->isVisible())
        return;
    QWidget *main = window->parentWidget()->window();
    QList<QRect> shown;
    for (QWidget *other : main->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (other != window && other->isWindow() && other->isVisible() && other->property(sideWindowProperty).toBool())
            shown << other->frameGeometry();
    // Until the window has had a frame of its own, it gets one like the
    // main window's.
    const QMargins margins = window->testAttribute(Qt::WA_WState_Created) ? frameMargins(window) : frameMargins(main);
    const QSize framed = wanted.grownBy(margins);
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize()).grownBy(margins);
    const QRect frame = place(main->frameGeometry(), framed, main->screen()->availableGeometry(), shown, least);
    window->setProperty(sideWindowProperty, true);
    window->resize(frame.size().shrunkBy(margins));
    window->move(frame.topLeft());
    // Where the user was typing, the typing goes on.
    const QPointer<QWidget> typing = QApplication::focusWidget();
    const QPointer<QWidget> active = QApplication::activeWindow();
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (active && active != window) {
        active->activateWindow();
        if (typing)
            typing->setFocus(Qt::ActiveWindowFocusReason);
    }
}

bool sideWindowPlacement::restoreAt(QWidget *window, const QPoint &at)
{
    // Tested before anything moves, so that a refusal leaves the window untouched.
    if (!screenHolding(QRect(at, window->frameGeometry().size())))
        return false;
    // moveOnScreen() reads the frame from the window itself, so the window has to be at the new
    // place first.
    window->move(at);
    moveOnScreen(window);
    if (!window->isVisible())
        new framedAgain(window);
    return true;
}
