// Temporary generator entry; replaced by the real template generator.
#include <QCoreApplication>
int main(int argc, char* argv[]) { QCoreApplication app(argc, argv); return 0; }
