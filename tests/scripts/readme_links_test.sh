#!/usr/bin/env bash
# scripts/check-readme-links on a small repository of its own: it names every
# local file the README links to that git does not track (ignored, never added
# or absent), in every form of link, and fails; URLs, anchors and code are not
# checked; once every file is tracked it passes.
set -euo pipefail

check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check-readme-links"
repo=$(mktemp -d)
trap 'rm -rf "$repo"' EXIT
cd "$repo"
git init -q
mkdir -p docs/pictures docs/notes
for f in docs/pictures/tracked.png docs/pictures/ignored.png docs/pictures/html.png \
  "docs/notes/guide one.md" docs/notes/reference.txt docs/notes/kept.md docs/pictures/code.png; do
  printf 'x' >"$f"
done
printf '*.png\n!docs/pictures/tracked.png\n' >.gitignore
cat >README.md <<'EOF'
# A project

![tracked](docs/pictures/tracked.png)
![ignored](docs/pictures/ignored.png "ignored by .gitignore")
See [the guide](docs/notes/guide%20one.md#usage), [a kept note](<docs/notes/kept.md>)
and [the folder](docs/notes/), [the site](https://example.org/a.png), [mail](mailto:a@example.org),
[this section](#a-project) and [the other](/docs/pictures/tracked.png?raw=1).

<img src="docs/pictures/html.png" width="10">

Shown as code, not linked: `![code](docs/pictures/code.png)`

```
![fenced](docs/pictures/fenced.png)
```

[reference]: docs/notes/reference.txt
[gone]: docs/notes/nowhere.md
EOF
git add .gitignore README.md docs/pictures/tracked.png docs/notes/kept.md

want_missing=(docs/pictures/ignored.png "docs/notes/guide one.md" docs/pictures/html.png
  docs/notes/reference.txt docs/notes/nowhere.md)
not_named=(tracked.png kept.md code.png fenced.png example.org mailto a-project "docs/notes,")

status=0
out=$("$check" "$repo") || status=$?
echo "$out"
fail=0
if ((status != 1)); then
  echo "FAIL: exit status $status with untracked links, want 1"
  fail=1
fi
for f in "${want_missing[@]}"; do
  grep -qF "links to $f, which" <<<"$out" || { echo "FAIL: $f is not named"; fail=1; }
done
for f in "${not_named[@]}"; do
  if grep -qF "$f" <<<"$out"; then
    echo "FAIL: $f is named"
    fail=1
  fi
done
named=$(grep -c 'which git does not track' <<<"$out" || true)
if ((named != ${#want_missing[@]})); then
  echo "FAIL: $named files named, want ${#want_missing[@]}"
  fail=1
fi

# Every linked file tracked: it passes.
printf 'x' >docs/notes/nowhere.md
git add -f docs
status=0
out=$("$check" "$repo") || status=$?
echo "$out"
if ((status != 0)); then
  echo "FAIL: exit status $status with every link tracked, want 0"
  fail=1
fi
exit "$fail"
