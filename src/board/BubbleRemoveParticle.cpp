#include "board/BubbleRemoveParticle.h"

#include <cstdio>
#include "platform/LogSink.h"

namespace BubbleRemoveParticle {

XParticleSystemQuad::Ptr create(const std::string& plist,
                                std::function<void(XParticleSystemQuad&)> onLeave, bool* loaded) {
    XParticleSystemQuad::Ptr system = XParticleSystemQuad::create(plist);
    // A system read from its file starts active; a file that failed stays stopped.
    if (loaded) {
        *loaded = system->isActive();
    }
    system->stopSystem();
    system->setAutoRemoveOnFinish(true);
    // The handler lives in the system itself, so it holds it by raw pointer.
    XParticleSystemQuad* raw = system.get();
    system->setNodeEventHandler([raw, onLeave = std::move(onLeave)](platform::NodeEvent e) {
        if (e != platform::NodeEvent::Exit) {
            return;
        }
        platform::logLine("removePaticle stop!!!");
        if (onLeave) {
            onLeave(*raw);
        }
    });
    return system;
}

}  // namespace BubbleRemoveParticle
