// The screens module: font, status bars, tags, title screens, logos and stills.
#include "screens_art.h"

void GenerateScreens() {
    GenerateFontAndHud();
    GenerateTitles();
    GenerateStills();
}
