/*
 * Builds a Qt dialog from a DialogTemplate and routes its control events to the handler table of
 * the derived class. Controls are made in build, which create (modeless) or doModal runs once;
 * controls given to bindControl before that take the place of the ones build would make. Each
 * event becomes dispatch(event, id), which calls the first matching entry of messageMap and stops
 * once the destructor has cleared m_alive. Messages go through the same table: sendMessage calls
 * at once, postMessage queues an event, and sendMessageTimeout queues one and waits for its result
 * through a shared SendState. The data exchange functions at the end move values between the
 * dialog's members and its controls by id.
 */
#include "TemplateDialog.h"

#include "DataExchange.h"
#include "ReportList.h"
#include "TabCtrl.h"
#include "UiHooks.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace kvui {

namespace {

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// A radio button that checks itself when clicked (never unchecks) and
// unchecks the other such buttons of its dialog.
class AutoRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // The whole control answers clicks, not only its circle and text.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    // Qt calls nextCheckState when the button is clicked; here a click checks the button and
    // unchecks each other AutoRadioButton that is a direct child of the same parent, which for
    // controls made by build is the dialog itself.
    void nextCheckState() override
    {
        setChecked(true);
        if (QWidget* owner = parentWidget()) {
            for (auto* other : owner->findChildren<AutoRadioButton*>(Qt::FindDirectChildrenOnly)) {
                if (other != this) {
                    other->setChecked(false);
                }
            }
        }
    }
};

// Each type is registered once at start-up; two distinct types let customEvent tell a posted
// message from a sent one.
const QEvent::Type kPostedEventType = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kSentEventType = static_cast<QEvent::Type>(QEvent::registerEventType());

// The event owns the payload, so it lives until Qt deletes the event after delivery or drops it
// with the target; the handler receives only wParam and lParam.
class PostedMessageEvent : public QEvent {
public:
    PostedMessageEvent(unsigned message, std::uintptr_t wParam, std::intptr_t lParam, std::shared_ptr<void> payload)
        : QEvent(kPostedEventType)
        , message(message)
        , wParam(wParam)
        , lParam(lParam)
        , payload(std::move(payload))
    {
    }
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    std::shared_ptr<void> payload;
};

// The state both threads share while a message is sent across threads: Pending until the receiver
// starts, then Running and Done, or Abandoned when the sender's time ran out first. Both sides
// hold a shared_ptr, so whichever finishes last frees it.
struct SendState {
    enum class Stage { Pending, Running, Done, Abandoned };
    std::mutex mutex;
    std::condition_variable changed;
    Stage stage = Stage::Pending;
    long result = 0;
};

class SentMessageEvent : public QEvent {
public:
    SentMessageEvent(unsigned message, std::uintptr_t wParam, std::intptr_t lParam, std::shared_ptr<SendState> state)
        : QEvent(kSentEventType)
        , message(message)
        , wParam(wParam)
        , lParam(lParam)
        , state(std::move(state))
    {
    }
    unsigned message;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    std::shared_ptr<SendState> state;
};

// A child dialog becomes a plain widget to be embedded; any other one is a fixed-size dialog whose
// title bar shows only what its style bits ask for, so kCaption with kSystemMenu gives a title and
// a close button but no minimize button.
Qt::WindowFlags windowFlagsOf(unsigned style)
{
    if ((style & kChild) != 0) {
        return Qt::Widget;
    }
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint;
    if ((style & kCaption) != 0) {
        flags |= Qt::WindowTitleHint;
    }
    if ((style & kSystemMenu) != 0) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    if ((style & kMinimizeBox) != 0) {
        flags |= Qt::WindowMinimizeButtonHint;
    }
    return flags;
}

} // namespace

// The dialog starts without a parent; create or doModal gives it one later with the same window
// flags.
TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate)
    : QDialog(nullptr, windowFlagsOf(dialogTemplate.style))
    , m_template(dialogTemplate)
{
    QFont font(qs(m_template.fontName));
    // A point size of 0 or below falls back to 8.
    font.setPointSize(m_template.pointSize > 0 ? m_template.pointSize : 8);
    setFont(font);
    // Base units come from the font that was just set, so mapDialogRect matches the text the
    // controls will show.
    m_units = baseUnitsOf(font);
    setWindowTitle(qs(m_template.caption));
    // With base units 7 and 16, a 200 by 100 template gives a fixed size of 350 by 200 pixels.
    const QRect client = mapDialogRect(0, 0, m_template.cx, m_template.cy);
    setFixedSize(client.size());
}

TemplateDialog::~TemplateDialog()
{
    // Controls that die with the window (focus changes among them) reach no
    // handler any more. Controls that were members of the derived dialog are
    // gone already; Qt drops this filter from the others by itself.
    m_alive = false;
}

QRect TemplateDialog::mapDialogRect(int x, int y, int cx, int cy) const
{
    // Takes dialog units and returns pixels; each edge is converted on its own.
    return dialogUnitsToPixels(x, y, cx, cy, m_units);
}

void TemplateDialog::bindControl(int id, QWidget* control)
{
    // Takes effect only for controls built afterwards; makeControl moves the widget into the
    // dialog instead of creating one.
    m_bound[id] = control;
}

const MessageMap& TemplateDialog::messageMap() const
{
    // The base table is empty, so dispatch finds no entry and returns false.
    static const MessageMap empty;
    return empty;
}

QWidget* TemplateDialog::makeControl(const ControlTemplate& c)
{
    // Id 0 is never looked up, so controls without an id are always created anew.
    if (c.id != 0) {
        auto bound = m_bound.find(c.id);
        if (bound != m_bound.end() && bound->second != nullptr) {
            bound->second->setParent(this);
            return bound->second;
        }
    }
    switch (c.kind) {
    case ControlKind::PushButton: {
        auto* button = new QPushButton(qs(c.text), this);
        // No push button is a default button, so Enter is left to keyPressEvent.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case ControlKind::AutoRadioButton:
        return new AutoRadioButton(qs(c.text), this);
    case ControlKind::Label: {
        auto* label = new QLabel(qs(c.text), this);
        // Plain text format shows label text literally, never as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(((c.style & kRightAligned) != 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
        return label;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(this);
        if ((c.style & kPassword) != 0) {
            edit->setEchoMode(QLineEdit::Password);
        }
        return edit;
    }
    case ControlKind::ComboDropList:
        return new QComboBox(this);
    case ControlKind::ListView:
        return new ReportList(this);
    case ControlKind::TabControl:
        return new TabCtrl(this);
    case ControlKind::GroupBox:
        return new QGroupBox(qs(c.text), this);
    case ControlKind::Picture: {
        auto* picture = new QLabel(this);
        // Picture places let mouse clicks through to what lies beneath them.
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        return picture;
    }
    }
    // A kind outside the switch gives no widget, and build skips that entry.
    return nullptr;
}

void TemplateDialog::connectControl(const ControlTemplate& c, QWidget* widget)
{
    const int id = c.id;
    // QAbstractButton covers push buttons and radio buttons, so both report Clicked with their
    // template id.
    if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::clicked, this, [this, id]() {
            long result = 0;
            dispatch(Event::Clicked, id, 0, 0, result);
        });
    } else if (auto* list = dynamic_cast<ReportList*>(widget)) {
        list->setNotifyHandler([this, id](ListEvent e) {
            long result = 0;
            dispatch(e == ListEvent::Click ? Event::ListClick : Event::ListDoubleClick, id, 0, 0, result);
        });
    } else if (auto* tab = dynamic_cast<TabCtrl*>(widget)) {
        tab->setSelChangeHandler([this, id]() {
            long result = 0;
            dispatch(Event::TabSelChange, id, 0, 0, result);
        });
    } else if (dynamic_cast<QLineEdit*>(widget) != nullptr) {
        // Edit fields are watched for FocusOut, which eventFilter turns into KillFocus.
        widget->installEventFilter(this);
    }
}

void TemplateDialog::build()
{
    for (const ControlTemplate& c : m_template.controls) {
        QWidget* widget = makeControl(c);
        if (widget == nullptr) {
            continue;
        }
        QRect place = mapDialogRect(c.x, c.y, c.cx, c.cy);
        // The height is replaced by the combo box's own so only the closed box is placed.
        if (c.kind == ControlKind::ComboDropList) {
            // The template's height includes the open list.
            place.setHeight(widget->sizeHint().height());
        }
        widget->setGeometry(place);
        if (!c.text.empty() && c.kind != ControlKind::PushButton && c.kind != ControlKind::AutoRadioButton &&
            c.kind != ControlKind::Label && c.kind != ControlKind::GroupBox) {
            setItemText(c.id, c.text);
        }
        widget->setEnabled((c.style & kDisabled) == 0);
        widget->setVisible((c.style & kHidden) == 0);
        // Only controls with an id can be reached by controlById and idOf.
        if (c.id != 0) {
            m_controls[c.id] = widget;
            m_ids[widget] = c.id;
        }
        // Connecting comes last, so the setup above dispatches no event.
        connectControl(c, widget);
    }
    // Marks the controls as made; create then refuses a second call and doModal does not build
    // again.
    m_created = true;
}

bool TemplateDialog::create(QWidget* parent)
{
    if (m_created) {
        return false;
    }
    // The parent is set before the controls are built, so they are made inside the final window.
    setParent(parent, windowFlagsOf(m_template.style));
    build();
    // OnInitDialog fills the controls before the dialog is shown; it stays hidden unless the
    // template has kVisible.
    OnInitDialog();
    setVisible((m_template.style & kVisible) != 0);
    return true;
}

int TemplateDialog::doModal(QWidget* owner)
{
    if (owner != nullptr) {
        setParent(owner, windowFlagsOf(m_template.style));
    }
    // A dialog already made by create keeps its controls, but OnInitDialog runs again and refills
    // them from the members.
    if (!m_created) {
        build();
    }
    OnInitDialog();
    // exec blocks until endDialog or done; its value, such as kIdOk from OnOK, is returned after
    // the Destroy event has run.
    const int result = exec();
    destroyWindow();
    return result;
}

void TemplateDialog::destroyWindow()
{
    // Destroy is dispatched at most once, and only for a dialog that was built; the window is only
    // hidden, not deleted.
    if (m_destroyed || !m_created) {
        return;
    }
    m_destroyed = true;
    long ignored = 0;
    dispatch(Event::Destroy, 0, 0, 0, ignored);
    hide();
}

void TemplateDialog::endDialog(int result)
{
    done(result);
}

bool TemplateDialog::OnInitDialog()
{
    // Shows the members in the controls; the result is always true.
    updateData(false);
    return true;
}

void TemplateDialog::DoDataExchange(DataExchange&)
{
}

void TemplateDialog::OnOK()
{
    // When a value does not convert, the message box has been shown and the focus set on that
    // field, and the dialog stays open.
    if (!updateData(true)) {
        return;
    }
    endDialog(kIdOk);
}

void TemplateDialog::OnCancel()
{
    endDialog(kIdCancel);
}

void TemplateDialog::reject()
{
    // QDialog calls reject for Escape and the close button, so both go through OnCancel, which
    // derived dialogs can override.
    OnCancel();
}

bool TemplateDialog::updateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    try {
        DoDataExchange(dx);
    } catch (const DataExchangeFailure&) {
        return false;
    }
    return true;
}

QWidget* TemplateDialog::controlById(int id) const
{
    auto found = m_controls.find(id);
    return found != m_controls.end() ? found->second : nullptr;
}

int TemplateDialog::idOf(const QWidget* control) const
{
    auto found = m_ids.find(control);
    // 0 stands for a widget that has no id.
    return found != m_ids.end() ? found->second : 0;
}

void TemplateDialog::setItemText(int id, const std::string& text)
{
    QWidget* widget = controlById(id);
    const QString value = qs(text);
    // ReportList, TabCtrl and unknown ids match no branch and are left unchanged.
    if (auto* edit = dynamic_cast<QLineEdit*>(widget)) {
        edit->setText(value);
    } else if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
        button->setText(value);
    } else if (auto* label = dynamic_cast<QLabel*>(widget)) {
        label->setText(value);
    } else if (auto* group = dynamic_cast<QGroupBox*>(widget)) {
        group->setTitle(value);
    } else if (auto* combo = dynamic_cast<QComboBox*>(widget)) {
        // Selects the item with that text when there is one.
        combo->setCurrentText(value);
    }
}

std::string TemplateDialog::itemText(int id) const
{
    QWidget* widget = controlById(id);
    if (auto* edit = dynamic_cast<QLineEdit*>(widget)) {
        return edit->text().toStdString();
    }
    if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
        return button->text().toStdString();
    }
    if (auto* label = dynamic_cast<QLabel*>(widget)) {
        return label->text().toStdString();
    }
    if (auto* group = dynamic_cast<QGroupBox*>(widget)) {
        return group->title().toStdString();
    }
    if (auto* combo = dynamic_cast<QComboBox*>(widget)) {
        return combo->currentText().toStdString();
    }
    // Controls without a text, and unknown ids, give an empty string.
    return {};
}

void TemplateDialog::setItemEnabled(int id, bool enabled)
{
    if (QWidget* widget = controlById(id)) {
        widget->setEnabled(enabled);
    }
}

bool TemplateDialog::isItemEnabled(int id) const
{
    QWidget* widget = controlById(id);
    return widget != nullptr && widget->isEnabled();
}

void TemplateDialog::setItemVisible(int id, bool visible)
{
    if (QWidget* widget = controlById(id)) {
        widget->setVisible(visible);
    }
}

void TemplateDialog::checkButton(int id, bool checked)
{
    if (auto* button = control<QAbstractButton>(id)) {
        // Made checkable first, so a push button can also hold a check.
        button->setCheckable(true);
        button->setChecked(checked);
    }
}

bool TemplateDialog::isButtonChecked(int id) const
{
    auto* button = control<QAbstractButton>(id);
    return button != nullptr && button->isChecked();
}

void TemplateDialog::setCaption(const std::string& text)
{
    setWindowTitle(qs(text));
}

std::string TemplateDialog::caption() const
{
    return windowTitle().toStdString();
}

bool TemplateDialog::dispatch(Event event, int id, std::uintptr_t wParam, std::intptr_t lParam, long& result)
{
    if (!m_alive) {
        return false;
    }
    for (const MessageEntry& entry : messageMap()) {
        // Both event and id must match; the first match wins, so a later entry for the same pair
        // never runs.
        if (entry.event == event && entry.id == id) {
            result = entry.call(*this, wParam, lParam);
            return true;
        }
    }
    return false;
}

long TemplateDialog::sendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam)
{
    long result = 0;
    // A message without an entry returns 0.
    dispatch(Event::Message, static_cast<int>(message), wParam, lParam, result);
    return result;
}

void TemplateDialog::postMessage(TemplateDialog* target, unsigned message, std::uintptr_t wParam,
                                 std::intptr_t lParam, std::shared_ptr<void> payload)
{
    if (target == nullptr) {
        return;
    }
    // The event is handled later on the target's thread in customEvent, and the handler's result
    // is dropped.
    QCoreApplication::postEvent(target, new PostedMessageEvent(message, wParam, lParam, std::move(payload)));
}

TemplateDialog::SendOutcome TemplateDialog::sendMessageTimeout(TemplateDialog* target, unsigned message,
                                                               std::uintptr_t wParam, std::intptr_t lParam,
                                                               int timeoutMs)
{
    if (target == nullptr) {
        // A null target returns a default SendOutcome.
        return {};
    }
    // On the target's own thread the handler is called directly, with no timeout; waiting there
    // for the event loop would block it.
    if (QThread::currentThread() == target->thread()) {
        return {true, target->sendMessage(message, wParam, lParam)};
    }
    auto state = std::make_shared<SendState>();
    QCoreApplication::postEvent(target, new SentMessageEvent(message, wParam, lParam, state));
    // A negative timeout counts as 0, so a receiver that has not started yet is given up at once.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs);
    std::unique_lock<std::mutex> lock(state->mutex);
    while (state->stage != SendState::Stage::Done) {
        if (state->stage == SendState::Stage::Pending) {
            // The deadline covers only the Pending stage; once the receiver runs, the sender waits
            // until it is Done. Stage is checked again after a timeout because the receiver may
            // have started at that very moment.
            if (state->changed.wait_until(lock, deadline) == std::cv_status::timeout &&
                state->stage == SendState::Stage::Pending) {
                // Abandoned tells the receiver not to run the handler; with timeout 100 ms, a
                // handler that starts at 50 ms and takes 300 ms still returns its result after
                // about 350 ms.
                state->stage = SendState::Stage::Abandoned;
                return {};
            }
        } else {
            // No deadline here: the receiver has started and will set Done.
            state->changed.wait(lock);
        }
    }
    return {true, state->result};
}

void TemplateDialog::customEvent(QEvent* event)
{
    if (event->type() == kPostedEventType) {
        auto* posted = static_cast<PostedMessageEvent*>(event);
        sendMessage(posted->message, posted->wParam, posted->lParam);
        return;
    }
    if (event->type() == kSentEventType) {
        auto* sent = static_cast<SentMessageEvent*>(event);
        {
            std::lock_guard<std::mutex> lock(sent->state->mutex);
            // The check and the change to Running happen under the same lock as the sender's
            // change to Abandoned, so the handler either runs and its result is awaited, or is
            // skipped once the sender has given up.
            if (sent->state->stage == SendState::Stage::Abandoned) {
                return;
            }
            sent->state->stage = SendState::Stage::Running;
        }
        // The handler runs without the lock, so it may take any time without blocking the sender's
        // timeout check.
        const long result = sendMessage(sent->message, sent->wParam, sent->lParam);
        {
            std::lock_guard<std::mutex> lock(sent->state->mutex);
            sent->state->result = result;
            sent->state->stage = SendState::Stage::Done;
        }
        // All waiters are woken after the lock has been released.
        sent->state->changed.notify_all();
        return;
    }
    QDialog::customEvent(event);
}

bool TemplateDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only FocusOut of controls with an id is reported; the event is passed on either way.
    if (event->type() == QEvent::FocusOut && m_alive) {
        auto found = m_ids.find(watched);
        if (found != m_ids.end()) {
            long ignored = 0;
            dispatch(Event::KillFocus, found->second, 0, 0, ignored);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TemplateDialog::keyPressEvent(QKeyEvent* event)
{
    if ((m_template.style & kChild) != 0) {
        // Keys in a child dialog go on to the window it sits in.
        event->ignore();
        return;
    }
    // The keypad Enter key carries KeypadModifier, so it is let through as plain as well.
    const bool plain = event->modifiers() == Qt::NoModifier ||
                       (event->modifiers() == Qt::KeypadModifier && event->key() == Qt::Key_Enter);
    if (plain && event->key() == Qt::Key_Escape) {
        OnCancel();
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Enter on a focused, enabled push button of this dialog clicks that button; otherwise it
        // acts as OK.
        if (auto* button = dynamic_cast<QPushButton*>(QApplication::focusWidget())) {
            if (isAncestorOf(button) && button->isEnabled()) {
                button->click();
                return;
            }
        }
        OnOK();
        return;
    }
    // Other keys go on to the parent.
    event->ignore();
}

void TemplateDialog::paintEvent(QPaintEvent* event)
{
    // Kept so that a Paint handler can call defaultPaint during this event.
    m_paintEvent = event;
    long ignored = 0;
    if (!dispatch(Event::Paint, 0, 0, 0, ignored)) {
        // A Paint entry replaces the default painting; it can still ask for it through
        // defaultPaint.
        QDialog::paintEvent(event);
    }
    m_paintEvent = nullptr;
}

void TemplateDialog::defaultPaint()
{
    // Outside paintEvent the pointer is null and nothing is drawn.
    if (m_paintEvent != nullptr) {
        QDialog::paintEvent(m_paintEvent);
    }
}

// ---- data exchange ------------------------------------------------------------

void DataExchange::fail(int controlId)
{
    // An edit field also gets its text selected, so the user can type over the wrong value.
    if (QWidget* widget = m_dialog.controlById(controlId)) {
        widget->setFocus();
        if (auto* edit = dynamic_cast<QLineEdit*>(widget)) {
            edit->selectAll();
        }
    }
    // The throw ends DoDataExchange at this control; updateData catches it and returns false.
    throw DataExchangeFailure{controlId};
}

void exchangeText(DataExchange& dx, int controlId, std::string& value)
{
    // saveAndValidate reads the control into the member; otherwise the member is written into the
    // control.
    if (dx.saveAndValidate()) {
        value = dx.dialog().itemText(controlId);
    } else {
        dx.dialog().setItemText(controlId, value);
    }
}

bool parseIntField(const std::string& text, int& value)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t digitsStart = i;
    long long number = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') {
        number = number * 10 + (text[i] - '0');
        // Stopping past 2147483648 keeps long digit strings from overflowing long long, yet lets
        // the magnitude of the lowest int through.
        if (number > 2147483648LL) {
            return false;
        }
        ++i;
    }
    // A sign with no digits, or an empty text, is no number.
    if (i == digitsStart) {
        return false;
    }
    while (i < n && (text[i] == ' ' || text[i] == '\t')) {
        ++i;
    }
    // Anything but blanks after the digits fails: "12a" is rejected, " -7 " gives -7.
    if (i != n) {
        return false;
    }
    if (negative) {
        number = -number;
    }
    // "-2147483648" passes, while "2147483648" fails here after the sign step.
    if (number > 2147483647LL) {
        return false;
    }
    value = static_cast<int>(number);
    return true;
}

void exchangeInt(DataExchange& dx, int controlId, int& value)
{
    if (!dx.saveAndValidate()) {
        // The member is shown in decimal: 42 becomes "42".
        dx.dialog().setItemText(controlId, std::to_string(value));
        return;
    }
    int parsed = 0;
    if (!parseIntField(dx.dialog().itemText(controlId), parsed)) {
        messageBox(&dx.dialog(), kMsgEnterInteger, QCoreApplication::applicationName().toStdString(),
                   kMbOk | kMbIconExclamation);
        // fail throws, so the member keeps its old value when the text is no integer.
        dx.fail(controlId);
    }
    value = parsed;
}

void exchangeControl(DataExchange& dx, int controlId, QWidget* control)
{
    // Fails when the id is bound to another widget or to none, and for a null control.
    if (control == nullptr || dx.dialog().controlById(controlId) != control) {
        dx.fail(controlId);
    }
}

} // namespace kvui
