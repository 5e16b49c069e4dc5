// What the location deletion windows decide without widgets: whether a
// location is write-protected, the texts of its measurement and document
// lines, and the questions of deleting all objects of a query.
#pragma once

#include <QString>

class TYClass_Database;

// The main window's codes these windows post or send.
inline constexpr int QuarvoCodeRemoveSelectedObject = 5;  // the selected node's object goes away
inline constexpr int QuarvoCodeEditObjectGeneral = 41;    // the object data editor on the selected node

// The location's registration forbids deleting it, or a table of its
// object type forbids deleting records.
bool LocationIsWriteProtected(TYClass_Database& Database, const QString& ProjectID, qint32 LocationID);

// One of the two detail lines of the single deletion: the image, the text,
// and whether it is shown in bold (the location has such data) or disabled.
struct TLocationDetailLine {
    qint32 Image = -1;
    QString Text;
    bool Present = false;
};
// 229 "Measurement values (Object contains measurement values)", else 233
// and 2978.
TLocationDetailLine MeasurementDetailLine(bool HasINV);
// 231 "Documents (Object contains documents)", else 234 and 2980.
TLocationDetailLine DocumentDetailLine(bool HasADC);

// 2449, the query's name, 2334 and 2674.
QString DeleteAllConfirmationText(const QString& QueryName);
// The question of the sub-objects (2906 with the counts, then 2907);
// empty when neither count is positive.
QString DeleteAllSubObjectsQuestion(int Measurements, int Documents);
