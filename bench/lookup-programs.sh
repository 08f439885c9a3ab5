# Sourced by the lookup benchmarks (coverage.sh, realtext.sh): the build's
# lumio-service and lumio-cli as $service and $cli, or an end with the reason
# when either is missing. Needs $build.
service=$build/server/lumio-service
cli=$build/src/cli/lumio-cli
for program in "$service" "$cli"; do
  [ -x "$program" ] || { echo "missing $program: build it first" >&2; exit 1; }
done
