// An in-window plug-in for the tests of the host window: a widget with a
// button that asks the host for "ObjectTypeList" and shows the answer, a
// progress report on a second button, and a close request that is refused
// once. Built with QUARVO_FOREIGN_IID it implements another interface and
// must be refused.
#include "commands/plugins/IQuarvoWidgetPlugin.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantMap>
#include <QWidget>

#ifdef QUARVO_FOREIGN_IID
#define TEST_PLUGIN_IID "org.example.SomeOtherInterface/1.0"
#else
#define TEST_PLUGIN_IID IQuarvoWidgetPlugin_iid
#endif

class TQuarvoTestWidgetPlugin : public QObject, public IQuarvoWidgetPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TEST_PLUGIN_IID)
    Q_INTERFACES(IQuarvoWidgetPlugin)
public:
    ~TQuarvoTestWidgetPlugin() override { delete FWidget; }

    void InitializeComponent() override
    {
        FCloseRequests = 0;
        if (FWidget) return;
        FWidget = new QWidget;
        FWidget->setObjectName(QStringLiteral("TestWidgetPlugin"));
        auto* layout = new QVBoxLayout(FWidget);
        auto* title = new QLabel(QStringLiteral("Borehole statistics"), FWidget);
        auto* ask = new QPushButton(QStringLiteral("Object types"), FWidget);
        ask->setObjectName(QStringLiteral("BtnAsk"));
        auto* report = new QPushButton(QStringLiteral("Report progress"), FWidget);
        report->setObjectName(QStringLiteral("BtnProgress"));
        auto* answer = new QLabel(FWidget);
        answer->setObjectName(QStringLiteral("LB_Answer"));
        answer->setWordWrap(true);
        layout->addWidget(title);
        layout->addWidget(ask);
        layout->addWidget(report);
        layout->addWidget(answer, 1);
        connect(ask, &QPushButton::clicked, this, [this, answer] {
            QString value;
            emit OnSystemData(QStringLiteral("RequestData"), QStringLiteral("ObjectTypeList"),
                              QVariantMap{{QStringLiteral("Unused"), QString()}}, &value);
            answer->setText(value);
        });
        connect(report, &QPushButton::clicked, this,
                [this] { emit OnProgress(50, QStringLiteral("Half of the boreholes counted")); });
    }
    double GetWidth() const override { return 420.4; }
    double GetHeight() const override { return 250.6; }
    bool TryCloseWindow() override { return ++FCloseRequests > 1; }
    QWidget* widget() override { return FWidget; }

signals:
    void OnSystemData(const QString& Method, const QString& Function, const QVariantMap& Params,
                      QString* ReturnValue);
    void OnProgress(int Percent, const QString& Message);

private:
    QPointer<QWidget> FWidget;
    int FCloseRequests = 0;
};

#include "quarvo_test_widget_plugin.moc"
