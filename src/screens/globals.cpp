/*
 * Ends the decoding ahead, then drops the globals one by one in the release order that
 * ReleaseGlobals needs.
 */
#include "screens/globals.h"

namespace ruvo {

void EndDecodingAhead(Globals& globals) {
    globals.pictures_ahead.reset();
    globals.title_ahead.reset();
}

void ReleaseGlobals(Globals& globals) {
    EndDecodingAhead(globals);
    // The managers go before the weekly random value and the settings, which they keep references
    // to.
    globals.managers.reset();
    globals.cWeeklyRandom.reset();
    globals.cFile.reset();
    globals.cMethod.reset();
    globals.cGGVer2Headers.reset();
    globals.cMngSound.reset();
    globals.sound_library.reset();
    globals.cMngImage.reset();
    globals.cIni.reset();
    globals.subclassing.reset();
}

}  // namespace ruvo
