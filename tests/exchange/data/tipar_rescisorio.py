#!/usr/bin/env python3
"""Types rescisorio_duas_empresas.VSK field by field.

The positions below were copied by hand from the rescission file's record tables (position,
length, type), not from the program's layout constants, and every record is checked to be
covered exactly by its fields (500 characters, no gap, no overlap). The values are those of
the closing fixture (tests/exchange/TFixturaFechamento.h): the clock standing at 01/06/2005
10:20:30.123, payment date 01/06/2005, each bond paid on time with the amounts the fixture
documents (deposits 98.76, 40.00, 0 and 455.50; contributions 6.17, 2.50, 0 and 113.88; fine
base 1138.76; due dates 06/06/2005), the fake channel's certificate text, system version 2.0.5.
The bar code, the guide identifier and the file identifier are computed here from their rules.

Run from this folder: python3 tipar_rescisorio.py   (Windows-1252, CR LF)
"""

N, A, D, V = "N", "A", "D", "V"

HEADER = [
    ("tipo", 1, 2, N), ("brancos1", 3, 51, A), ("um", 54, 1, N), ("dois", 55, 2, N),
    ("fgts", 57, 4, A), ("tipo_insc", 61, 1, N), ("inscricao", 62, 14, N), ("nome", 76, 30, A),
    ("contato", 106, 20, A), ("logradouro", 126, 50, A), ("bairro", 176, 20, A),
    ("cep", 196, 8, N), ("cidade", 204, 20, A), ("uf", 224, 2, A), ("ddd", 226, 4, N),
    ("telefone", 230, 8, N), ("email", 238, 60, A), ("versao", 298, 5, N), ("ot", 303, 2, A),
    ("pagamento", 305, 8, D), ("vask", 313, 6, A), ("geracao", 319, 14, N),
    ("validacao", 333, 8, N), ("identificador", 341, 30, N), ("brancos2", 371, 98, A),
    ("certificado", 469, 26, A), ("contador", 495, 6, N),
]
EMPLOYER = [
    ("tipo", 1, 2, N), ("tipo_insc", 3, 1, N), ("inscricao", 4, 14, N), ("zeros", 18, 36, N),
    ("nome", 54, 40, A), ("logradouro", 94, 50, A), ("bairro", 144, 20, A), ("cep", 164, 8, N),
    ("cidade", 172, 20, A), ("uf", 192, 2, A), ("ddd", 194, 4, N), ("telefone", 198, 8, N),
    ("simples", 206, 1, N), ("fpas", 207, 3, N), ("cnae", 210, 7, N),
    ("codigo_barras", 217, 44, N), ("banco", 261, 3, N), ("agencia", 264, 5, N),
    ("quitacao", 269, 8, N), ("processamento", 277, 8, N), ("digitos", 285, 4, N),
    ("brancos", 289, 206, A), ("contador", 495, 6, N),
]
KEY = [
    ("tipo_insc", 3, 1, N), ("inscricao", 4, 14, N), ("tipo_tomador", 18, 1, N),
    ("tomador", 19, 14, N), ("pis", 33, 11, N), ("admissao", 44, 8, D), ("categoria", 52, 2, N),
]
WORKER = [("tipo", 1, 2, N)] + KEY + [
    ("nome", 54, 70, A), ("alteracao", 124, 1, A), ("ctps", 125, 7, N), ("serie", 132, 5, N),
    ("opcao", 137, 8, D), ("nascimento", 145, 8, D), ("movimento", 153, 8, D),
    ("codigo_movimento", 161, 2, A), ("dissidio", 163, 8, D), ("aviso", 171, 1, N),
    ("cbo", 172, 6, A), ("sexo", 178, 1, N), ("grau", 179, 2, N), ("horas", 181, 2, N),
    ("saque", 183, 3, A), ("inicio_aviso", 186, 8, D), ("reposicao", 194, 1, A),
    ("valor_dissidio", 195, 15, V), ("tipo_pensao", 210, 1, A), ("pensao_percentual", 211, 5, V),
    ("pensao_valor", 216, 15, V), ("cpf", 231, 11, N), ("banco", 242, 3, N),
    ("agencia", 245, 4, N), ("conta", 249, 13, N), ("devida_anterior", 262, 8, D),
    ("rem_anterior", 270, 15, V), ("devida_rescisao", 285, 8, D), ("rem_rescisao", 293, 15, V),
    ("devida_aviso", 308, 8, D), ("valor_aviso", 316, 15, V), ("devida_multa", 331, 8, D),
    ("base_multa", 339, 15, V), ("brancos", 354, 141, A), ("contador", 495, 6, N),
]
AMOUNTS = [("tipo", 1, 2, N)] + KEY + [
    (f"{kind}_{part}", 54 + 13 * (5 * p + k), 13, V)
    for p, part in enumerate(["anterior", "rescisao", "aviso", "multa"])
    for k, kind in enumerate(["deposito", "jam", "multa", "cntro", "multa_cntro"])
] + [("brancos", 314, 181, A), ("contador", 495, 6, N)]
EMPLOYER_TOTALS = [
    ("tipo", 1, 2, N), ("tipo_insc", 3, 1, N), ("inscricao", 4, 14, N), ("noves", 18, 36, N),
    ("depositos", 54, 15, V), ("jam", 69, 15, V), ("multas", 84, 15, V),
    ("contribuicoes", 99, 15, V), ("multas_contribuicao", 114, 15, V),
    ("remuneracoes", 129, 15, V), ("bases_multa", 144, 15, V), ("r40", 159, 6, N),
    ("r42", 165, 6, N), ("r44", 171, 6, N), ("r45", 177, 6, N), ("r46", 183, 6, N),
    ("zeros1", 189, 6, N), ("zeros2", 195, 6, N), ("brancos", 201, 294, A),
    ("contador", 495, 6, N),
]
FILE_TOTALS = [
    ("tipo", 1, 2, N), ("noves", 3, 51, N), ("remuneracoes", 54, 17, V),
    ("depositos", 71, 16, V), ("jam", 87, 15, V), ("multas", 102, 15, V),
    ("contribuicoes", 117, 15, V), ("multas_contribuicao", 132, 15, V), ("r40", 147, 6, N),
    ("r42", 153, 6, N), ("r44", 159, 6, N), ("r45", 165, 6, N), ("r46", 171, 6, N),
    ("zeros1", 177, 6, N), ("zeros2", 183, 6, N), ("brancos", 189, 306, A),
    ("contador", 495, 6, N),
]


def check_tiling(name, layout):
    next_position = 1
    for field, position, length, _ in layout:
        assert position == next_position, f"{name}.{field} starts at {position}, expected {next_position}"
        next_position = position + length
    assert next_position == 501, f"{name} ends at {next_position - 1}"


def cents(value):
    return int(round(value * 100))


def record(layout, values):
    line = ""
    for field, _, length, kind in layout:
        value = values.pop(field, None)
        if kind == A:
            text = ("" if value is None else str(value))[:length].ljust(length)
        elif kind == V:
            text = str(cents(value or 0)).rjust(length, "0")
        elif kind == D:
            text = "00000000" if value is None else value
        else:
            text = "0" * length if value is None else str(value).rjust(length, "0")
        assert len(text) == length, f"{field}: {text!r} does not fit {length}"
        line += text
    assert not values, f"unused fields: {sorted(values)}"
    return line


def modulo11(digits):
    total = 0
    weight = 2
    for digit in reversed(digits):
        total += int(digit) * weight
        weight = 2 if weight == 9 else weight + 1
    remainder = total % 11
    return 0 if remainder in (0, 1) else 11 - remainder


def bar_code(inscription, guide_total, seconds):
    # Guide identifier: day of the year of 01/06/2005 (152), last digit of the year, seconds
    # since midnight, digits 2 to 8 of the 14-digit inscription, "1".
    identifier = "152" + "5" + f"{seconds:05d}" + f"{inscription:014d}"[1:8] + "1"
    rest = f"{cents(guide_total):011d}" + "0239" + "20050601" + identifier
    digit = modulo11("858" + rest)
    code = "858" + str(digit) + rest
    assert len(code) == 44
    blocks = "".join(str(modulo11(code[i:i + 11])) for i in range(0, 44, 11))
    return code, blocks


RESPONSIBLE = 11222333000181
EMPLOYER_A = 33444555000172
EMPLOYER_B = 44555666000133
DEPOSITS = [98.76, 40.00, 0.0, 455.50]
CONTRIBUTIONS = [6.17, 2.50, 0.0, 113.88]
FINE_BASE = 1138.76
REMUNERATION = 1234.56 + 500.00 + 0.0
GUIDE = sum(DEPOSITS) + sum(CONTRIBUTIONS)


def bond_records(employer, pis, name):
    key = dict(tipo_insc=1, inscricao=employer, tipo_tomador=0, tomador=0, pis=pis,
               admissao="01032001", categoria=1)
    worker = dict(key, tipo="40", nome=name, alteracao="N", ctps=1234567, serie=123,
                  opcao="01032001", nascimento="10051980", movimento="03062005",
                  codigo_movimento="I1", aviso=1, cbo="07150", sexo=2, grau=7, horas=44,
                  saque="01", inicio_aviso="04052005", reposicao="N", tipo_pensao="N",
                  cpf=12345678909, banco=104, agencia=1234, conta="000123456789",
                  devida_anterior="06062005", rem_anterior=1234.56, devida_rescisao="06062005",
                  rem_rescisao=500.00, devida_multa="06062005", base_multa=FINE_BASE)
    amounts = dict(key, tipo="42")
    for part, deposit, contribution in zip(["anterior", "rescisao", "aviso", "multa"], DEPOSITS,
                                           CONTRIBUTIONS):
        amounts[f"deposito_{part}"] = deposit
        amounts[f"cntro_{part}"] = contribution
    return [(WORKER, worker), (AMOUNTS, amounts)]


def employer_record(inscription, name, guide_total, seconds):
    code, blocks = bar_code(inscription, guide_total, seconds)
    return (EMPLOYER, dict(tipo="10", tipo_insc=1, inscricao=inscription, nome=name,
                           logradouro="AVENIDA GOIAS 1000", bairro="SETOR CENTRAL", cep=74005010,
                           cidade="GOIANIA", uf="GO", ddd=62, telefone=32125566, simples=1,
                           fpas=507, cnae=4120400, codigo_barras=code, digitos=blocks))


def employer_totals(inscription, bonds):
    return (EMPLOYER_TOTALS, dict(tipo="80", tipo_insc=1, inscricao=inscription, noves="9" * 36,
                                  depositos=bonds * sum(DEPOSITS),
                                  contribuicoes=bonds * sum(CONTRIBUTIONS),
                                  remuneracoes=bonds * REMUNERATION,
                                  bases_multa=bonds * FINE_BASE, r40=bonds, r42=bonds))


def main():
    for name, layout in (("00", HEADER), ("10", EMPLOYER), ("40", WORKER), ("42", AMOUNTS),
                         ("80", EMPLOYER_TOTALS), ("90", FILE_TOTALS)):
        check_tiling(name, layout)
    header = dict(tipo="00", um=1, dois=2, fgts="FGTS", tipo_insc=1, inscricao=RESPONSIBLE,
                  nome="ESCRITORIO CONTABIL CENTRAL LTDA", contato="JOAO DA SILVA",
                  logradouro="SCS QUADRA 2 BLOCO C", bairro="ASA SUL", cep=70302000,
                  cidade="BRASILIA", uf="DF", ddd=61, telefone=33224455,
                  email="contato@contabil.com.br", versao=205, ot="0T", pagamento="01062005",
                  vask="VASK01", geracao="01062005102030", validacao="00000000",
                  identificador="0" * 30, certificado="01112223330001810000000000")
    records = [(HEADER, header)]
    # Employer A: two bonds; its guide names the clock's second (10:20:30).
    records.append(employer_record(EMPLOYER_A, "CONSTRUÇÃO AÇÃO LTDA", 2 * GUIDE, 37230))
    records += bond_records(EMPLOYER_A, 10000000001, "ANA LÚCIA")
    records += bond_records(EMPLOYER_A, 10000000002, "BRUNO MOTTA")
    records.append(employer_totals(EMPLOYER_A, 2))
    # Employer B: one bond; another company root, so its guide names the same second.
    records.append(employer_record(EMPLOYER_B, "OBRAS BETA LTDA", GUIDE, 37230))
    records += bond_records(EMPLOYER_B, 10000000003, "CARLA ÍRIS")
    records.append(employer_totals(EMPLOYER_B, 1))
    records.append((FILE_TOTALS, dict(tipo="90", noves="9" * 51, remuneracoes=3 * REMUNERATION,
                                      depositos=3 * sum(DEPOSITS),
                                      contribuicoes=3 * sum(CONTRIBUTIONS), r40=3, r42=3)))

    lines = []
    for counter, (layout, values) in enumerate(records, start=1):
        values = dict(values, contador=counter)
        lines.append(record(layout, values))
    # File identifier: the clock as YYYYMMDDHHNNSSZZZ and the sum of the byte values of
    # positions 1 to 340 of the header, modulo 65536, in 13 digits.
    base = lines[0][:340].encode("cp1252")
    identifier = "20050601102030123" + f"{sum(base) % 65536:013d}"
    lines[0] = lines[0][:340] + identifier + lines[0][370:]
    with open("rescisorio_duas_empresas.VSK", "wb") as out:
        for line in lines:
            assert len(line) == 500
            out.write(line.encode("cp1252") + b"\r\n")


if __name__ == "__main__":
    main()
