// The validation image beside an edit: a 16 x 16 picture of the property
// image list that says whether the entry is usable, with the reason as its
// hint. It is a sibling of the edit (a child of the edit's parent), placed
// by an event filter on the edit, so that the edit's own layout and text
// area stay untouched.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

enum TSimpleCheckMethod : quint8 {
    scm_None,
    scm_FileName,
    scm_FolderName,
    scm_FileNameNotExists,
    scm_CheckEmpty
};

class TQuarvoEditNotify : public QObject {
    Q_OBJECT
public:
    // Owned by Owner (its QObject child).
    explicit TQuarvoEditNotify(QWidget* Owner);
    ~TQuarvoEditNotify() override;

    TSimpleCheckMethod CheckMethod = scm_None;
    // (owner, text, message, image index): may change the message and the
    // image the check gave.
    std::function<void(QWidget* Owner, const QString& Text, QString& Message, int& ImageIndex)>
        OnRefreshValidationImage;

    void DoChange(const QString& Text);
    void DoResize();

    QLabel* Image() const { return FImage; }
    int ImageIndex() const { return FImageIndex; }
    QString Message() const { return FMessage; }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Reparent();

    QWidget* FOwner;
    // The owner's parent owns the image once there is one; the notifier
    // deletes it in every case, so guard against the parent going first.
    QPointer<QLabel> FImage;
    int FImageIndex = -1;
    QString FMessage;
};
