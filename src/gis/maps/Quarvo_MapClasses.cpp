/*
 * Binds the persistent map classes to their class IDs in the class registry, so that the ID of a
 * stored object leads back to the class that can read it. AddQuarvoRUZAClassRegistration comes
 * first and files the registering function under the map group; it binds nothing itself. When that
 * group is run, the registering function works through its list of classes and finally installs
 * the maker of the map information.
 */
#include "gis/maps/Quarvo_MapClasses.h"

#include "core/TY_ClassIDTable.h"
#include "gis/TYClass_RUZA_Geometry.h"
#include "gis/maps/TQuarvoRUZAMapInfo.h"
#include "gis/maps/TYClass_GeoEditor_DisplaySet.h"
#include "gis/maps/TYClass_InterpolSrfMonitoring.h"
#include "gis/maps/TYClass_PublicationMethodExportSHP.h"
#include "gis/maps/TYClass_RUZA_Behavior.h"
#include "gis/maps/TYClass_RUZA_Elevation.h"
#include "gis/maps/TYClass_RUZA_ExportCrossSection3d.h"
#include "gis/maps/TYClass_RUZA_GeneratorAbstract.h"
#include "gis/maps/TYClass_RUZA_GridGenerators.h"
#include "gis/maps/TYClass_RUZA_Interpolation.h"
#include "gis/maps/TYClass_RUZA_KeyDateMeasurement.h"
#include "gis/maps/TYClass_RUZA_LayerADC.h"
#include "gis/maps/TYClass_RUZA_LayerConfig.h"
#include "gis/maps/TYClass_RUZA_LayerCrossSection.h"
#include "gis/maps/TYClass_RUZA_LayerElementarVector.h"
#include "gis/maps/TYClass_RUZA_LayerQuery.h"
#include "gis/maps/TYClass_RUZA_Layers.h"
#include "gis/maps/TYClass_RUZA_Map.h"
#include "gis/maps/TYClass_RUZA_MapLayout.h"
#include "gis/maps/TYClass_RUZA_MapLegend.h"
#include "gis/maps/TYClass_RUZA_MapScaleBar.h"
#include "gis/maps/TYClass_RUZA_MapSearchQuery.h"
#include "gis/maps/TYClass_RUZA_MapSettings.h"
#include "gis/maps/TYClass_RUZA_MiniLayout.h"
#include "gis/maps/TYClass_RUZA_OSMImage.h"
#include "gis/maps/TYClass_RUZA_OverlayManager.h"
#include "gis/maps/TYClass_RUZA_Polygonizer.h"
#include "gis/maps/TYClass_RUZA_TSQSource.h"
#include "gis/maps/TYClass_RUZA_TopoOperation.h"
#include "gis/maps/TYClass_RUZA_Triangulation.h"
#include "gis/maps/TYClass_RUZA_WebServerConfig.h"

// A line passes on nothing but the class; the number behind it is a note. The ID comes from the
// class table, so editing a number here moves no class, and a new class needs its entry in that
// table as well. The tests collect their classes through this function, so a new line also puts
// the class through the item list and round trip checks.
void RegisterQuarvoRUZAClasses()
{
    // By class ID.
    EnsureQuarvoTableClass<TYClass_RUZA_LayerADC>();                 // 682
    EnsureQuarvoTableClass<TYClass_RUZA_Layers>();                   // 683
    EnsureQuarvoTableClass<TYClass_RUZA_Map>();                      // 684
    EnsureQuarvoTableClass<TYClass_RUZA_LayerElementar>();           // 685
    EnsureQuarvoTableClass<TYClass_RUZA_LayerQuery>();               // 686
    EnsureQuarvoTableClass<TYClass_RUZA_LayerBasic>();               // 687
    EnsureQuarvoTableClass<TYClass_RUZA_ObjectMethod>();             // 688
    EnsureQuarvoTableClass<TYClass_RUZA_SingleObjectMethods>();      // 689
    // The test looks this ID up after a second run of the function, to see that repeating it
    // leaves the binding alone.
    EnsureQuarvoTableClass<TYClass_RUZA_LayerConfig>();              // 770
    // 778 is the ID by which the test tells whether the map group has run: unbound after the core
    // classes, bound after the map classes.
    EnsureQuarvoTableClass<TYClass_RUZA_MapSettings>();              // 778
    EnsureQuarvoTableClass<TYClass_RUZA_MapLayoutExtent>();          // 782
    EnsureQuarvoTableClass<TYClass_RUZA_MapLegend>();                // 783
    EnsureQuarvoTableClass<TYClass_RUZA_LayerCrossSection>();        // 814
    EnsureQuarvoTableClass<TYClass_RUZA_MapLayout>();                // 884
    EnsureQuarvoTableClass<TYClass_RUZA_MapSearchQuery>();           // 954
    EnsureQuarvoTableClass<TYClass_RUZA_MapSearchRequiredLayer>();   // 955
    EnsureQuarvoTableClass<TYClass_RUZA_MapSearchRequiredLayers>();  // 956
    EnsureQuarvoTableClass<TYClass_RUZA_MapScaleBar>();              // 957
    EnsureQuarvoTableClass<TYClass_RUZA_Behavior>();                 // 960
    EnsureQuarvoTableClass<TYClass_RUZA_BehaviorSelection>();        // 961
    EnsureQuarvoTableClass<TYClass_RUZA_BehaviorSearchMarker>();     // 962
    EnsureQuarvoTableClass<TYClass_ScaleBarParams>();                // 963
    // The list goes from 963 to 965 without a class for 964. A gap here does not show that an ID
    // is free: look in the class table before taking a number.
    EnsureQuarvoTableClass<TYClass_ScaleBar>();                      // 965
    EnsureQuarvoTableClass<TYClass_ScaleBarText>();                  // 966
    EnsureQuarvoTableClass<TYClass_RUZA_QuickSearchParams>();        // 967
    EnsureQuarvoTableClass<TYClass_RUZA_BehaviorQuickSearch>();      // 968
    EnsureQuarvoTableClass<TYClass_CrossSectionRef>();               // 969
    EnsureQuarvoTableClass<TYClass_CrossSectionRefs>();              // 970
    EnsureQuarvoTableClass<TYClass_RUZA_Geometry>();                 // 1011
    EnsureQuarvoTableClass<TYClass_RUZA_TSQLinkSource>();            // 1013
    EnsureQuarvoTableClass<TYClass_RUZA_TSQLayerSource>();           // 1014
    EnsureQuarvoTableClass<TYClass_RUZA_TSQSource>();                // 1015
    EnsureQuarvoTableClass<TYClass_RUZA_TSQSources>();               // 1016
    EnsureQuarvoTableClass<TYClass_RUZA_TopoOperation>();            // 1017
    // The spelling Ovrel is part of the class name, which the test compares letter by letter with
    // its own table. A renaming has to reach the class table and the test too.
    EnsureQuarvoTableClass<TYClass_RUZA_BehaviorOvrelSubMap>();      // 1024
    EnsureQuarvoTableClass<TYClass_RUZA_TopoOperations>();           // 1026
    EnsureQuarvoTableClass<TYClass_RUZA_TopoProcess>();              // 1027
    EnsureQuarvoTableClass<TYClass_RUZA_TopoProcesses>();            // 1028
    EnsureQuarvoTableClass<TYClass_RUZA_TopoOperationParams>();      // 1030
    EnsureQuarvoTableClass<TYClass_RUZA_BufferedSectionPoints>();    // 1031
    EnsureQuarvoTableClass<TYClass_RUZA_BufferOptions>();            // 1032
    EnsureQuarvoTableClass<TYClass_RUZA_CompareOptions>();           // 1033
    EnsureQuarvoTableClass<TYClass_RUZA_SpecialParams>();            // 1126
    EnsureQuarvoTableClass<TYClass_RUZA_TMSConfig>();                // 1140
    EnsureQuarvoTableClass<TYClass_RUZA_MapObjectLink>();            // 1239
    EnsureQuarvoTableClass<TYClass_RUZA_MapObjectLinks>();           // 1242
    EnsureQuarvoTableClass<TYClass_RUZA_MapNorthArrow>();            // 1247
    EnsureQuarvoTableClass<TYClass_YQGISQuery>();                    // 1333
    // 1210 and 1243 come after 1333, so the list is not strictly sorted. To see whether a class is
    // present, search for its name rather than reading on from a neighbouring ID.
    EnsureQuarvoTableClass<TYClass_RUZA_LayerElementarVector>();     // 1210
    EnsureQuarvoTableClass<TYClass_PublicationMethodExportSHP>();    // 1243
    EnsureQuarvoTableClass<TYClass_RUZA_WebMapSettings>();           // 1350
    EnsureQuarvoTableClass<TYClass_RUZA_MapLegend_LayerOptions>();   // 1361
    EnsureQuarvoTableClass<TYClass_RUZA_MapLegend_ItemOptions>();    // 1362
    EnsureQuarvoTableClass<TYClass_RUZA_MapStartView>();             // 1365
    // This program's own IDs: the older program's are not known.
    EnsureQuarvoTableClass<TYClass_RUZA_MiniLayout>();            // 1366
    EnsureQuarvoTableClass<TYClass_RUZA_MiniLayouts>();           // 1367
    EnsureQuarvoTableClass<TYClass_RUZA_OverlayManager>();        // 1370
    EnsureQuarvoTableClass<TYClass_RUZA_OverlayObject>();         // 1371
    EnsureQuarvoTableClass<TYClass_RUZA_OverlayObjects>();        // 1372
    EnsureQuarvoTableClass<TYClass_RUZA_Overlay>();               // 1373
    EnsureQuarvoTableClass<TYClass_RUZA_Overlays>();              // 1374
    EnsureQuarvoTableClass<TYClass_RUZA_LayerExportOptions>();    // 1375
    EnsureQuarvoTableClass<TYClass_RUZA_BehaviorScaleOptions>();  // 1376
    // The test's table gives 1377, skipped just above, to TYClass_RUZA_MapAction_NewMap, so that
    // number is taken although no line here binds it. The same goes for 1353 to 1355, 1525 and
    // 1550 to 1553.
    EnsureQuarvoTableClass<TYClass_RUZA_ContourLine>();           // 1379
    // Kriging, inverse distance, spline and heat map are separate classes with the IDs 1380 to
    // 1383, so the ID alone tells which of them is meant.
    EnsureQuarvoTableClass<TYClass_RUZA_InterpolKriging>();       // 1380
    EnsureQuarvoTableClass<TYClass_RUZA_InterpolIDW>();           // 1381
    EnsureQuarvoTableClass<TYClass_RUZA_InterpolSpline>();        // 1382
    EnsureQuarvoTableClass<TYClass_RUZA_InterpolHeatMap>();       // 1383
    EnsureQuarvoTableClass<TYClass_RUZA_GeneratorWorkExtent>();   // 1384
    EnsureQuarvoTableClass<TYClass_RUZA_Interpolation>();         // 1385
    EnsureQuarvoTableClass<TYClass_RUZA_Clipping>();              // 1386
    EnsureQuarvoTableClass<TYClass_RUZA_GeneratorAbstract>();     // 1387
    EnsureQuarvoTableClass<TYClass_RUZA_KeyDateMeasurement>();    // 1389
    EnsureQuarvoTableClass<TYClass_RUZA_Elevation>();             // 1390
    // The step from 1390 to 1521 passes over 1481 to 1497, which are bound at the end of the
    // function.
    EnsureQuarvoTableClass<TYClass_RUZA_OSMImage>();              // 1521
    EnsureQuarvoTableClass<TYClass_RUZA_Triangulation>();         // 1522
    EnsureQuarvoTableClass<TYClass_RUZA_MapThumb>();              // 1526
    // 1536 to 1540 have no rows in the test's own table of map classes; the item list and round
    // trip checks reach them through this function.
    EnsureQuarvoTableClass<TYClass_GeoEditor_DisplaySet>();       // 1536
    EnsureQuarvoTableClass<TYClass_GeoEditor_Line>();             // 1537
    EnsureQuarvoTableClass<TYClass_GeoEditor_Marker>();           // 1538
    EnsureQuarvoTableClass<TYClass_GeoEditor_VirtualMarker>();    // 1539
    EnsureQuarvoTableClass<TYClass_GeoEditor_Behavior>();         // 1540
    EnsureQuarvoTableClass<TYClass_RUZA_WebServerConfig>();       // 1561
    EnsureQuarvoTableClass<TYClass_RUZA_WebServerConfigs>();      // 1562
    EnsureQuarvoTableClass<TYClass_RUZA_WebServerSettings>();     // 1563
    EnsureQuarvoTableClass<TYClass_RUZA_ExportCrossSection3d>();  // 1678
    EnsureQuarvoTableClass<TYClass_RUZA_ExportOption2D3D>();      // 1679
    EnsureQuarvoTableClass<TYClass_RUZA_Polygonizer>();           // 1684
    // The external gridding program's monitoring model.
    EnsureQuarvoTableClass<TYClass_InterpolSrfTheme>();               // 1481
    // 1481 to 1497 form an unbroken run of seventeen IDs, also without rows in the test's table.
    EnsureQuarvoTableClass<TYClass_InterpolSrfThemes>();              // 1482
    EnsureQuarvoTableClass<TYClass_InterpolSrfKriging>();             // 1483
    EnsureQuarvoTableClass<TYClass_InterpolSrfInterpolations>();      // 1484
    EnsureQuarvoTableClass<TYClass_InterpolSrfVariogram>();           // 1485
    EnsureQuarvoTableClass<TYClass_InterpolSrfVariograms>();          // 1486
    EnsureQuarvoTableClass<TYClass_InterpolSrfLabel>();               // 1487
    EnsureQuarvoTableClass<TYClass_InterpolSrfLabels>();              // 1488
    EnsureQuarvoTableClass<TYClass_InterpolSrfProcess>();             // 1489
    EnsureQuarvoTableClass<TYClass_InterpolSrfProcesses>();           // 1490
    EnsureQuarvoTableClass<TYClass_InterpolSrfMespoint>();            // 1491
    EnsureQuarvoTableClass<TYClass_InterpolSrfMespointList>();        // 1492
    EnsureQuarvoTableClass<TYClass_InterpolSrfDatasource>();          // 1493
    EnsureQuarvoTableClass<TYClass_InterpolSrfDatasourceList>();      // 1494
    EnsureQuarvoTableClass<TYClass_InterpolSrfMonitoring>();          // 1495
    EnsureQuarvoTableClass<TYClass_InterpolSrfSubProcDifference>();   // 1496
    // The step after this last class binds no ID but belongs to the registration all the same: it
    // hands over the function that makes the map information. A second run hands over the same
    // function again.
    EnsureQuarvoTableClass<TYClass_InterpolSrfSubProcDifferences>();  // 1497
    // The map documents' items make the layouts' map information here.
    SetRUZAMapInfoMaker(&CreateRUZAMapInfo);
}

// Has to come before the map group is run, as it just passes on the function's address. In the
// test 778 is still unbound after this call and the core registration, and bound after
// RegisterQuarvoMapClasses.
void AddQuarvoRUZAClassRegistration()
{
    // qcg_Maps ties the function to the group that RegisterQuarvoMapClasses runs. Filed under the
    // core group, it would bind 778 too early for the first check of the start-up test.
    AddQuarvoClassRegistration(qcg_Maps, &RegisterQuarvoRUZAClasses);
}
