#!/usr/bin/env python3
"""Types the payroll test files of this folder field by field.

The positions below were copied by hand from the payroll file's record tables (position,
length, N or A), not from the program's layout constants, so that a field the program reads
from a wrong place shows up as a difference. Every record is checked to be covered exactly
by its fields (360 characters, no gap, no overlap) before a line is written.

Run from this folder: python3 tipar_folhas.py   (writes the *.re files, Windows-1252, CR LF)
"""

# (name, position, length, type)
HEADER = [
    ("tipo", 1, 2, "N"), ("filler1", 3, 51, "A"), ("remessa", 54, 1, "N"),
    ("tipo_insc", 55, 1, "N"), ("inscricao", 56, 14, "N"), ("nome", 70, 30, "A"),
    ("contato", 100, 20, "A"), ("logradouro", 120, 50, "A"), ("bairro", 170, 20, "A"),
    ("cep", 190, 8, "N"), ("cidade", 198, 20, "A"), ("uf", 218, 2, "A"),
    ("telefone", 220, 12, "N"), ("email", 232, 60, "A"), ("pagamento", 292, 8, "N"),
    ("filler2", 300, 60, "A"), ("fim", 360, 1, "A"),
]
COMPANY = [
    ("tipo", 1, 2, "N"), ("tipo_insc", 3, 1, "N"), ("inscricao", 4, 14, "N"),
    ("zeros", 18, 36, "N"), ("nome", 54, 40, "A"), ("logradouro", 94, 50, "A"),
    ("bairro", 144, 20, "A"), ("cep", 164, 8, "N"), ("cidade", 172, 20, "A"),
    ("uf", 192, 2, "A"), ("telefone", 194, 12, "N"), ("cnae", 206, 7, "N"),
    ("simples", 213, 1, "N"), ("fpas", 214, 3, "N"), ("filler", 217, 143, "A"),
    ("fim", 360, 1, "A"),
]
WORKER = [
    ("tipo", 1, 2, "N"), ("tipo_insc", 3, 1, "N"), ("inscricao", 4, 14, "N"),
    ("tipo_tomador", 18, 1, "N"), ("tomador", 19, 14, "N"), ("pis", 33, 11, "N"),
    ("admissao", 44, 8, "N"), ("categoria", 52, 2, "N"), ("nome", 54, 70, "A"),
    ("ctps", 124, 7, "N"), ("serie", 131, 5, "N"), ("sexo", 136, 1, "N"),
    ("grau", 137, 2, "N"), ("nascimento", 139, 8, "N"), ("horas", 147, 2, "N"),
    ("cbo", 149, 6, "A"), ("opcao", 155, 8, "N"), ("movimento", 163, 2, "A"),
    ("data_movimento", 165, 8, "N"), ("saque", 173, 3, "A"), ("aviso", 176, 1, "N"),
    ("data_aviso", 177, 8, "N"), ("reposicao", 185, 1, "A"), ("data_dissidio", 186, 8, "N"),
    ("valor_dissidio", 194, 15, "N"), ("rem_anterior", 209, 15, "N"),
    ("rem_rescisao", 224, 15, "N"), ("valor_aviso", 239, 15, "N"), ("pensao_tipo", 254, 1, "A"),
    ("pensao_percentual", 255, 5, "N"), ("pensao_valor", 260, 15, "N"), ("cpf", 275, 11, "N"),
    ("banco", 286, 3, "N"), ("agencia", 289, 4, "N"), ("conta", 293, 13, "N"),
    ("saldo", 306, 15, "N"), ("filler", 321, 39, "A"), ("fim", 360, 1, "A"),
]
COMPLEMENT = [
    ("tipo", 1, 2, "N"), ("tipo_insc", 3, 1, "N"), ("inscricao", 4, 14, "N"),
    ("filler_tipo", 18, 1, "N"), ("filler_insc", 19, 14, "N"), ("pis", 33, 11, "N"),
    ("admissao", 44, 8, "N"), ("categoria", 52, 2, "N"),
] + [
    field
    for n, pos in enumerate([54, 75, 96, 117, 138, 159, 180, 201, 222, 243, 264, 285, 306, 327])
    for field in ((f"competencia{n + 1}", pos, 6, "N"), (f"valor{n + 1}", pos + 6, 15, "N"))
] + [("filler", 348, 12, "A"), ("fim", 360, 1, "A")]
TRAILER = [
    ("tipo", 1, 2, "N"), ("noves", 3, 51, "N"), ("filler1", 54, 255, "A"),
    ("filler2", 309, 51, "A"), ("fim", 360, 1, "A"),
]
LAYOUTS = {"00": HEADER, "10": COMPANY, "40": WORKER, "43": COMPLEMENT, "44": COMPLEMENT,
           "45": COMPLEMENT, "90": TRAILER}


def check_tiling(name, layout):
    next_position = 1
    for field, position, length, _ in layout:
        assert position == next_position, f"{name}.{field} starts at {position}, expected {next_position}"
        next_position = position + length
    assert next_position == 361, f"{name} ends at {next_position - 1}"


def record(kind, **values):
    """One record: every field from `values` (raw text is kept as given, numbers are
    zero-filled, texts blank-filled), fillers blank, zeros or nines as their table says."""
    layout = LAYOUTS[kind]
    defaults = {"tipo": kind, "fim": "*", "zeros": "0" * 36, "filler_tipo": "0",
                "filler_insc": "0" * 14, "noves": "9" * 51}
    line = ""
    for field, _, length, kind_ in layout:
        value = values.pop(field, defaults.get(field, None))
        if value is None:
            value = "0" * length if kind_ == "N" else ""
        text = str(value)
        if isinstance(value, int):
            text = text.rjust(length, "0")
        text = text.ljust(length)
        assert len(text) == length, f"{kind}.{field}: {text!r} is longer than {length}"
        line += text
    assert not values, f"unknown fields for {kind}: {sorted(values)}"
    assert len(line) == 360
    return line


def pis(base10):
    weights = [3, 2, 9, 8, 7, 6, 5, 4, 3, 2]
    digits = f"{base10:010d}"
    remainder = sum(int(d) * w for d, w in zip(digits, weights)) % 11
    return digits + str(0 if remainder < 2 else 11 - remainder)


RESPONSIBLE = 11222333000181
COMPANY_A = 12345678000195
COMPANY_B = 12345679000130
PIS_A = pis(1100000001)
PIS_B = pis(1200000002)
PIS_C = pis(1300000003)


def header(**changes):
    values = dict(remessa=2, tipo_insc=1, inscricao=RESPONSIBLE, nome="ESCRITORIO MODELO LTDA",
                  contato="JOAO SOUZA", logradouro="SCS QUADRA 2 BLOCO C", bairro="ASA SUL",
                  cep=70302000, cidade="BRASILIA", uf="DF", telefone="006133224455",
                  email="contato@modelo.com.br", pagamento="12032026")
    values.update(changes)
    return record("00", **values)


def company_a(**changes):
    values = dict(tipo_insc=1, inscricao=COMPANY_A, nome="CONSTRUTORA ALFA LTDA",
                  logradouro="AVENIDA GOIAS 1000", bairro="SETOR CENTRAL", cep=74005010,
                  cidade="GOIANIA", uf="GO", telefone="006232125566", cnae=4120400, simples=1,
                  fpas=507)
    values.update(changes)
    return record("10", **values)


def company_b(**changes):
    values = dict(tipo_insc=1, inscricao=COMPANY_B, nome="COMERCIO BETA SA",
                  logradouro="RUA SETE 70", bairro="CENTRO", cep=70040010, cidade="BRASILIA",
                  uf="DF", telefone="006133335555", cnae=4711302, simples=2, fpas=515)
    values.update(changes)
    return record("10", **values)


def worker_a(**changes):
    # Dismissed without cause; notice worked; two "43" pairs.
    values = dict(tipo_insc=1, inscricao=COMPANY_A, tipo_tomador=0, tomador=0, pis=PIS_A,
                  admissao="02032015", categoria=1, nome="ANA CAROLINA SOUZA", ctps=12345,
                  serie=321, sexo=2, grau=7, nascimento="15081990", horas=44, cbo="002253",
                  opcao="02032015", movimento="I1", data_movimento="11032026", saque="01",
                  aviso=1, data_aviso="09022026", reposicao="N", rem_anterior=234567,
                  rem_rescisao=81234, pensao_tipo="N")
    values.update(changes)
    return record("40", **values)


def worker_b(**changes):
    # Collective agreement after the termination, indemnified notice, alimony by value,
    # CPF and bank account given.
    values = dict(tipo_insc=1, inscricao=COMPANY_A, tipo_tomador=0, tomador=0, pis=PIS_B,
                  admissao="10012020", categoria=1, nome="BRUNO DIAS", ctps=7654321,
                  serie=12345, sexo=1, grau=9, nascimento="01011985", horas=40, cbo="002311",
                  opcao="10012020", movimento="I1", data_movimento="05032026", saque="01",
                  aviso=2, reposicao="S", data_dissidio="20032026", valor_dissidio=15025,
                  valor_aviso=300000, pensao_tipo="V", pensao_valor=35075, cpf="52998224725",
                  banco=104, agencia=1234, conta=12345)
    values.update(changes)
    return record("40", **values)


def worker_c(**changes):
    # Culpa recíproca, notice "3", alimony by percentage, balance informed by the company.
    values = dict(tipo_insc=1, inscricao=COMPANY_B, tipo_tomador=0, tomador=0, pis=PIS_C,
                  admissao="01062010", categoria=1, nome="CARLOS EDUARDO LIMA", ctps=98765,
                  serie=77, sexo=1, grau=5, nascimento="30111975", horas=36, cbo="000101",
                  opcao="01062010", movimento="I2", data_movimento="02032026", saque="02",
                  aviso=3, reposicao="N", rem_anterior=410000, rem_rescisao=27333,
                  pensao_tipo="P", pensao_percentual=1250, saldo=987654)
    values.update(changes)
    return record("40", **values)


def complement(kind, company, worker_pis, admission, pairs, **changes):
    values = dict(tipo_insc=1, inscricao=company, pis=worker_pis, admissao=admission, categoria=1)
    for n, (competence, cents) in enumerate(pairs, start=1):
        values[f"competencia{n}"] = competence
        values[f"valor{n}"] = cents
    values.update(changes)
    return record(kind, **values)


def trailer(**changes):
    return record("90", **changes)


FILES = {
    # Two employers, three bonds, complements of the three kinds: imports without a fault.
    "folha_duas_empresas.re": [
        header(), company_a(), worker_a(),
        complement("43", COMPANY_A, PIS_A, "02032015", [(202601, 100000), (202602, 110050)]),
        worker_b(), company_b(), worker_c(),
        complement("44", COMPANY_B, PIS_C, "01062010", [(202512, 50000)]),
        complement("45", COMPANY_B, PIS_C, "01062010", [(202511, 25000), (202512, 26000)]),
        trailer(),
    ],
    # One fault in each of several fields, each at the position its table gives.
    "folha_campos_errados.re": [
        header(remessa=1), company_a(zeros="0" * 35 + "1"), worker_a(sexo=3, filler="X"),
        complement("43", COMPANY_A, PIS_A, "02032015", [(0, 0), (202602, 110050)]),
        worker_b(), trailer(noves="9" * 50 + "8"),
    ],
    # Bytes of Windows-1252 that the text rules refuse: a no-break space (0xA0) in the
    # corporate name, a TAB (0x09) in the street, a sharp s (0xDF) in the worker's name.
    "folha_caracteres_recusados.re": [
        header(), company_a(nome="CONSTRUTORA\u00a0ALFA LTDA", logradouro="AVENIDA GOIAS\t1000"),
        worker_a(nome="ANA CAROLINA STRAßE"),
        complement("43", COMPANY_A, PIS_A, "02032015", [(202601, 100000)]),
        trailer(),
    ],
}


def main():
    for name, layout in (("00", HEADER), ("10", COMPANY), ("40", WORKER), ("43", COMPLEMENT),
                         ("90", TRAILER)):
        check_tiling(name, layout)
    for file_name, lines in FILES.items():
        with open(file_name, "wb") as out:
            for line in lines:
                out.write(line.encode("cp1252") + b"\r\n")


if __name__ == "__main__":
    main()
