#pragma once
// A dialog built from a DialogTemplate on Qt Widgets: its controls are made
// from the template (sizes in dialog units of the dialog font) and found by
// their ids, which count only within this dialog; their events reach the
// member functions of the dialog's handler table (MessageMap.h); members are
// exchanged with the controls by DoDataExchange (DataExchange.h).
//
// A popup template runs modally with doModal: the window is built,
// OnInitDialog runs, the modal loop runs until endDialog, and the Destroy
// entry of the handler table runs. A child template is built inside another
// window with create. In a popup dialog Enter runs OnOK (unless the focus is
// on a push button, which it then clicks) and Escape or the close box OnCancel;
// in a child dialog both keys go on to the window that holds it.
//
// Any thread may post a message to a dialog; the message reaches the handler
// table on the dialog's own thread. sendMessageTimeout waits for the handler
// up to a time-out.
#include "DialogTemplate.h"
#include "MessageMap.h"

#include <QDialog>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

namespace kvui {

class DataExchange;

class TemplateDialog : public QDialog {
public:
    explicit TemplateDialog(const DialogTemplate& dialogTemplate);
    ~TemplateDialog() override;
    TemplateDialog(const TemplateDialog&) = delete;
    TemplateDialog& operator=(const TemplateDialog&) = delete;

    const DialogTemplate& dialogTemplate() const { return m_template; }

    // Runs the dialog modally; the value given to endDialog.
    int doModal(QWidget* owner = nullptr);
    // Builds a child dialog inside parent and runs OnInitDialog; false when it
    // was built already.
    bool create(QWidget* parent);
    bool isCreated() const { return m_created; }
    // Ends the modal loop with a result.
    void endDialog(int result);
    // The window goes away: the Destroy entry of the handler table runs (once)
    // and the window is hidden. doModal does this when its loop ends.
    void destroyWindow();

    // Called once the controls exist; default: show the members (updateData(false)).
    virtual bool OnInitDialog();
    // The member/control pairs (default: none).
    virtual void DoDataExchange(DataExchange& dx);
    // The default OK command: take the values, end with kIdOk when they convert.
    virtual void OnOK();
    // The default Cancel command: end with kIdCancel.
    virtual void OnCancel();

    // true: controls to members; false: members to controls. False when a
    // value did not convert.
    bool updateData(bool saveAndValidate = true);

    // Controls of this dialog by id; null for an unknown id.
    QWidget* controlById(int id) const;
    template <class W>
    W* control(int id) const
    {
        return dynamic_cast<W*>(controlById(id));
    }
    int idOf(const QWidget* control) const;
    void setItemText(int id, const std::string& text);
    std::string itemText(int id) const;
    void setItemEnabled(int id, bool enabled);
    bool isItemEnabled(int id) const;
    void setItemVisible(int id, bool visible);
    void checkButton(int id, bool checked);
    bool isButtonChecked(int id) const;
    void setCaption(const std::string& text);
    std::string caption() const;

    // The dialog font's base units and dialog units in pixels.
    BaseUnits baseUnits() const { return m_units; }
    QRect mapDialogRect(int x, int y, int cx, int cy) const;

    // Runs the handler of a message on this thread; 0 when none answers it.
    long sendMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam);
    // Queues a message for the dialog's thread (from any thread). The payload
    // is kept alive until the handler has run (or the dialog is gone).
    static void postMessage(TemplateDialog* target, unsigned message, std::uintptr_t wParam,
                            std::intptr_t lParam, std::shared_ptr<void> payload = {});
    struct SendOutcome {
        bool delivered = false;   // false: the time-out passed before the handler started
        long result = 0;
    };
    // Runs the handler on the dialog's thread and waits for it; gives up when
    // it has not started within timeoutMs (a handler that has started is
    // waited for, so wParam may point to the caller's data).
    static SendOutcome sendMessageTimeout(TemplateDialog* target, unsigned message, std::uintptr_t wParam,
                                          std::intptr_t lParam, int timeoutMs);

protected:
    // The table of this dialog's handlers (default: empty).
    virtual const MessageMap& messageMap() const;
    // Before the dialog is built: the control of that id is `control` (a
    // member of the dialog class) instead of a new one of the template's kind.
    void bindControl(int id, QWidget* control);
    // During the Paint handler: the dialog's default painting.
    void defaultPaint();

    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void customEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

private:
    bool dispatch(Event event, int id, std::uintptr_t wParam, std::intptr_t lParam, long& result);
    void build();
    QWidget* makeControl(const ControlTemplate& c);
    void connectControl(const ControlTemplate& c, QWidget* widget);

    DialogTemplate m_template;
    BaseUnits m_units;
    bool m_created = false;
    bool m_alive = true;
    bool m_destroyed = false;
    QPaintEvent* m_paintEvent = nullptr;
    std::map<int, QWidget*> m_bound;
    std::map<int, QWidget*> m_controls;
    std::unordered_map<const QObject*, int> m_ids;
};

} // namespace kvui
