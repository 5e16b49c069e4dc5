/*
 * Builds one frameless window of fixed size that serves both as the start-up splash and as the
 * information window. The constructor creates the labels, fills in the version, build and solution
 * texts and centres the window; the build line and the close mark stay hidden until IsInfo(true).
 * That call also lets the user close the window and makes it delete itself then. Escape and a
 * click on the close mark both check AsInfo, so a start-up splash ignores them.
 */
#include "ui/main/TSplashForm.h"

#include "foundation/config/TYClass_SolutionDesign.h"
#include "foundation/helpers/Quarvo_Dates.h"
#include "foundation/helpers/Quarvo_VersionInfo.h"
#include "foundation/resources/Quarvo_ResStrings.h"
#include "ui/main/Quarvo_MainVersion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

namespace {

// The transparent background lets the picture behind show through. The label belongs to Parent,
// which deletes it.
QLabel* SplashLabel(QWidget* Parent, const QString& Name, QRect Geometry, int PointSize, bool Bold)
{
    auto* label = new QLabel(Parent);
    label->setObjectName(Name);
    label->setGeometry(Geometry);
    QFont font = label->font();
    font.setPointSize(PointSize);
    font.setBold(Bold);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

// No artwork exists for the background: a plain two-tone picture in the
// program's colours keeps the white texts readable.
QPixmap SplashBackground()
{
    QPixmap pixmap(TSplashForm::SplashWidth, TSplashForm::SplashHeight);
    pixmap.fill(QColor(0x1f, 0x3a, 0x5c));
    QPainter painter(&pixmap);
    // The darker band fills the lowest 120 pixels; the light line of 2 pixels sits directly on top
    // of it, hence the offset of 122.
    painter.fillRect(QRect(0, TSplashForm::SplashHeight - 120, TSplashForm::SplashWidth, 120),
                     QColor(0x16, 0x2b, 0x45));
    painter.fillRect(QRect(0, TSplashForm::SplashHeight - 122, TSplashForm::SplashWidth, 2),
                     QColor(0xde, 0xdb, 0xcb));
    return pixmap;
}

// The close mark of the information window, drawn (no artwork exists).
QPixmap CloseMark()
{
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined content, so it must be filled before the cross is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(3, 3, 12, 12);
    painter.drawLine(12, 3, 3, 12);
    return pixmap;
}

}  // namespace

TSplashForm::TSplashForm(QWidget* Parent) : TQuarvoSubForm(Parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("SplashForm"));
    setFixedSize(SplashWidth, SplashHeight);

    // Created first because later siblings are stacked above earlier ones; otherwise the picture
    // would cover the texts.
    img_Main = new QLabel(this);
    img_Main->setObjectName(QStringLiteral("img_Main"));
    img_Main->setGeometry(0, 0, SplashWidth, SplashHeight);
    img_Main->setPixmap(SplashBackground());

    lbl_Version = SplashLabel(this, QStringLiteral("lbl_Version"), QRect(40, 40, 500, 60), 28, true);
    LBBuild = SplashLabel(this, QStringLiteral("LBBuild"), QRect(40, 105, 740, 22), 9, false);
    lbl_Copyright =
        SplashLabel(this, QStringLiteral("lbl_Copyright"), QRect(40, SplashHeight - 40, 740, 22), 8, false);
    lbl_SolutionLine1 = SplashLabel(this, QStringLiteral("lbl_SolutionLine1"),
                                    QRect(120, SplashHeight - 112, 660, 24), 12, true);
    lbl_SolutionLine2 = SplashLabel(this, QStringLiteral("lbl_SolutionLine2"),
                                    QRect(120, SplashHeight - 86, 660, 20), 9, false);
    lbl_SolutionLine3 = SplashLabel(this, QStringLiteral("lbl_SolutionLine3"),
                                    QRect(120, SplashHeight - 64, 660, 20), 9, false);
    img_Solution = new QLabel(this);
    img_Solution->setObjectName(QStringLiteral("img_Solution"));
    img_Solution->setGeometry(40, SplashHeight - 112, 64, 64);
    img_Close = new QLabel(this);
    img_Close->setObjectName(QStringLiteral("img_Close"));
    img_Close->setGeometry(SplashWidth - 28, 12, 16, 16);
    img_Close->setPixmap(CloseMark());
    img_Close->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so the form watches its mouse events in eventFilter.
    img_Close->installEventFilter(this);
    img_Close->hide();
    lbl_Licence = SplashLabel(this, QStringLiteral("lbl_Licence"), QRect(40, 135, 740, 20), 9, false);
    lbl_Licence->hide();
    LBBuild->hide();

    SplTimer = new QTimer(this);
    SplTimer->setObjectName(QStringLiteral("SplTimer"));
    SplTimer->setInterval(TimerInterval);
    // TimeCnt counts whole timer intervals since construction and advances only while events are
    // processed.
    connect(SplTimer, &QTimer::timeout, this, [this] { ++TimeCnt; });
    SplTimer->start();

    // Needs all labels in place, as it writes to them without a null check.
    FillTexts();

    QRect around;
    // A hidden parent window is no useful anchor, so the primary screen is used in that case.
    if (Parent && Parent->window()->isVisible())
        around = Parent->window()->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        around = screen->availableGeometry();
    // move sets the top left corner, so half the size is taken off the centre. Without a valid
    // area the position is left to the window system.
    if (around.isValid()) move(around.center() - QPoint(SplashWidth / 2, SplashHeight / 2));
}

TSplashForm::~TSplashForm() = default;

QString TSplashForm::VersionText()
{
    return QStringLiteral("Quarvo ") + QuarvoMajorVersionText;
}

// Takes the program file's modification date as the build date, so anything that rewrites this
// date changes the result. A null date means that the file was not found.
QDate QuarvoBuildDate()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return program.exists() ? program.lastModified().date() : QDate();
}

QString TSplashForm::BuildText()
{
    double buildDate = 0;
    const QDate built = QuarvoBuildDate();
    // Without a valid date buildDate stays 0 and the text is formatted from that value.
    if (built.isValid()) TryEncodeDate(built.year(), built.month(), built.day(), buildDate);
    return GetProgramFileDescription() + QStringLiteral(": ") + QuarvoBuildMark + QStringLiteral("  ") +
           GetResStringColon(5185) + QStringLiteral(" ") +
           FormatDateTimeByPattern(QuarvoFormatSettings().ShortDateFormat, buildDate);
}

// The lines are emptied before the design is read. If reading fails at the last text, the first
// two lines are filled and the third is blank, with nothing left from an earlier call.
void TSplashForm::FillTexts()
{
    lbl_Version->setText(VersionText());
    LBBuild->setText(BuildText());
    lbl_SolutionLine1->clear();
    lbl_SolutionLine2->clear();
    lbl_SolutionLine3->clear();
    TYClass_SolutionDesign* solution = QuarvoSolutionDesign();
    if (!solution) {
        lbl_SolutionLine1->hide();
        lbl_SolutionLine2->hide();
        lbl_SolutionLine3->hide();
        img_Solution->hide();
        return;
    }
    try {
        TYClass_SolutionResources* texts = solution->GetResources();
        // The text numbers do not follow the order of the lines: 3, 5, 4.
        lbl_SolutionLine1->setText(texts->Text(3));
        lbl_SolutionLine2->setText(texts->Text(5));
        lbl_SolutionLine3->setText(texts->Text(4));
        img_Solution->clear();
        // The picture is optional: a missing or empty image, or data that QPixmap cannot decode,
        // leaves the label blank.
        if (TYClass_SolutionData* image = solution->GetInfoImage(); image && image->HasData()) {
            TQuarvoStream* data = image->GetData();
            const QByteArray& bytes = data->Bytes();
            QPixmap pixmap;
            // Scaled to fit into 64 x 64 without distortion: a picture of 128 x 64 becomes 64 x
            // 32.
            if (pixmap.loadFromData(bytes))
                img_Solution->setPixmap(pixmap.scaled(64, 64, Qt::KeepAspectRatio));
        }
    } catch (const std::exception&) {
        // A solution design that cannot be read leaves the lines as they are.
    }
}

// A setter in spite of its name. With true the form must have been created with new, because
// closing it then deletes it.
void TSplashForm::IsInfo(bool Value)
{
    AsInfo = Value;
    LBBuild->setVisible(Value);
    img_Close->setVisible(Value);
    setAttribute(Qt::WA_DeleteOnClose, Value);
}

void TSplashForm::keyPressEvent(QKeyEvent* Event)
{
    // The start-up owns its splash and frees it itself: only the information
    // window may be closed by the user.
    if (Event->key() == Qt::Key_Escape) {
        if (AsInfo) close();
        // Escape is consumed in splash mode too, so the base class never gets to act on it.
        Event->accept();
        return;
    }
    TQuarvoSubForm::keyPressEvent(Event);
}

bool TSplashForm::eventFilter(QObject* Watched, QEvent* Event)
{
    // Reacts to the release of any mouse button. Deletion on close is deferred to the event loop,
    // so returning from here after close() is still valid.
    if (Watched == img_Close && Event->type() == QEvent::MouseButtonRelease && AsInfo) {
        close();
        return true;
    }
    return TQuarvoSubForm::eventFilter(Watched, Event);
}

// The returned pointer is valid only until the window is closed.
TSplashForm* ShowQuarvoInfoWindow(QWidget* MainWindow)
{
    auto* form = new TSplashForm(MainWindow);
    // Set before show so that the window appears with its build line and close mark already
    // visible.
    form->IsInfo(true);
    form->show();
    form->raise();
    // Gives the window the keyboard input, which it needs for Escape to reach it.
    form->activateWindow();
    return form;
}
