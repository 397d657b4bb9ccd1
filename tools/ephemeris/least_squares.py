import numpy as np


def greedy_fit(targets, weights, fixed_columns, candidates, make_columns, count, force_first=0):
    """Choose `count` candidates whose columns reduce the weighted residual of
    all targets most, refitting all chosen ones by least squares after each
    choice; the first `force_first` candidates are taken first, as they
    stand. targets: list of residual arrays; make_columns(candidate) gives,
    per target, a list of columns (or None where the candidate does not enter
    that target). Returns the chosen candidates and, per target, the
    coefficients (one list per candidate)."""
    ntar = len(targets)
    # Precompute, per target, all candidate columns stacked.
    blocks = []
    owners = []
    for ti in range(ntar):
        cols, own = [], []
        for ci, cand in enumerate(candidates):
            cs = make_columns(cand)[ti]
            if cs is None:
                continue
            for c in cs:
                cols.append(c.astype(np.float32))
                own.append(ci)
        X = np.array(cols, dtype=np.float32)  # rows are columns
        norms = np.einsum('ij,ij->i', X, X)
        blocks.append((X, norms))
        owners.append(np.array(own))
    chosen = []
    residual = [t.copy() for t in targets]
    coefs = None
    for step in range(count):
        score = np.zeros(len(candidates))
        for ti in range(ntar):
            X, norms = blocks[ti]
            corr = X @ residual[ti].astype(np.float32)
            np.add.at(score, owners[ti], weights[ti] * corr.astype(np.float64) ** 2 / np.maximum(norms, 1e-30))
        for c in chosen:
            score[c] = -1
        best = step if step < int(force_first) else int(np.argmax(score))
        chosen.append(best)
        residual, coefs = refit(targets, fixed_columns, [candidates[c] for c in chosen], make_columns)
    return [candidates[c] for c in chosen], coefs, residual


def refit(targets, fixed_columns, chosen, make_columns):
    residual, coefs = [], []
    for ti, t in enumerate(targets):
        cols, spans = [], []
        for cand in chosen:
            cs = make_columns(cand)[ti]
            n0 = len(cols)
            if cs is not None:
                cols.extend(cs)
            spans.append((n0, len(cols)))
        if fixed_columns is not None and fixed_columns[ti] is not None:
            cols.extend(fixed_columns[ti])
        if cols:
            A = np.array(cols).T
            x, *_ = np.linalg.lstsq(A, t, rcond=None)
            residual.append(t - A @ x)
        else:
            x = np.zeros(0)
            residual.append(t.copy())
        coefs.append([x[a:b] for a, b in spans])
    return residual, coefs


def minimax_refit(target, chosen, make_columns, iterations=20, power=1.0):
    """Refits the coefficients of the chosen candidates for one target so
    that the largest residual, rather than the sum of squares, comes down:
    least squares again and again, each time weighting every sample by its
    last residual (relative to the rms) to the given power. Returns the
    coefficients, one list per candidate."""
    cols, spans = [], []
    for cand in chosen:
        cs = make_columns(cand)[0]
        spans.append((len(cols), len(cols) + len(cs)))
        cols.extend(cs)
    A = np.array(cols).T
    w = np.ones_like(target)
    for _ in range(iterations):
        x, *_ = np.linalg.lstsq(A * w[:, None], target * w, rcond=None)
        r = target - A @ x
        w = w * (np.abs(r) / np.sqrt(np.mean(r ** 2)) + 0.1) ** power
        w /= np.sqrt(np.mean(w ** 2))
    return [x[a:b] for a, b in spans]
