#include "library/SwatchConversion.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::cerr << "Usage: vintora-swatch-book <table.csv> <book.vnswatch>\n";
        return EXIT_FAILURE;
    }
    if (!ConvertSwatchTable(arguments[1], arguments[2])) {
        std::cerr << "Cannot make " << argv[2] << " from " << argv[1] << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
