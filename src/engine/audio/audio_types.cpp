/*
 * Ties each audio component type to the name the registry knows it by.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace engine {

void RegisterAudioTypes(TypeRegistry& types) {
  types.Add<AudioSource>("AudioSource");
  types.Add<AudioListener>("AudioListener");
}

}  // namespace engine
