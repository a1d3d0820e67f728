#include <iostream>

#include "desktop/Version.h"

int main() {
    std::cout << "Marvane " << appVersion() << '\n';
}
