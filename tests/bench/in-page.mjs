// Shared pieces of the real-window benchmarks.

export const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

// The body of an async page script that runs `start` and resolves with the
// milliseconds until `ready` holds at a painted frame.
export const timeInPage = (start, ready) => `
  const t0 = performance.now();
  ${start}
  for (;;) {
    await new Promise((r) => requestAnimationFrame(r));
    if (${ready}) return performance.now() - t0;
  }`;
