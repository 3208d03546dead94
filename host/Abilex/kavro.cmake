# KAVRO reply records of the capability library: the records are header-only
# field descriptions; the capability wrap has a source of its own.
target_sources(abilex PRIVATE
  ${PROJECT_SOURCE_DIR}/host/Abilex/src/KavroCapabilityWrap.cpp
)
