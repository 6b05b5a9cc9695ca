// Renders sample boards of every size into PNG files, for looking at the painting:
//   broadsider_board_gallery <output-folder>
#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <iostream>

#include "GalleryRendering.h"
#include "GalleryScenes.h"
#include "engine/FleetTable.h"
#include "engine/Random.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: broadsider_board_gallery <output-folder>\n";
        return 2;
    }
    // Uses the offscreen platform unless the caller has chosen one, so the tool runs without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // mkpath(".") creates the folder and any missing parents, and it also succeeds when the folder
    // already exists.
    if (!folder.mkpath(".")) {
        std::cerr << "board-gallery: cannot create " << argv[1] << "\n";
        return 1;
    }

    broadsider::SeededRandom random(1110);  // the same pictures every run
    int failures = 0;
    // Every board's scenes draw in turn from the one seeded source, so adding or reordering board
    // sizes changes the later pictures.
    for (const broadsider::BoardFleets& board : broadsider::FleetTable()) {
        const int64_t size = board.side;
        for (const broadsider::GalleryScene& scene : broadsider::MakeGalleryScenes(size, random)) {
            for (const double ratio : {1.0, 1.5, 2.0}) {
                const QString name =
                    QString("%1x%1-%2@%3x.png").arg(size).arg(QString::fromStdString(scene.name)).arg(ratio);
                if (!broadsider::RenderScene(scene, ratio).save(folder.filePath(name))) {
                    std::cerr << "board-gallery: cannot write " << name.toStdString() << "\n";
                    // A failed write is counted and the run goes on; any failure makes the exit
                    // status 1.
                    ++failures;
                }
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
