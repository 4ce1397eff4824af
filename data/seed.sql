-- Rows of a new ZORV database besides the reference files of data/reference.
-- Runs after schema.sql and after the reference files are loaded.
-- Each statement ends with a semicolon at the end of a line.

-- Version of the database structure: a new database starts at the current one,
-- so the structure upgrade runs no step on it.
INSERT INTO SFGTBT22_PARAMETRO_SISTEMA (CO_VERSAO_SISTEMA, DT_VERSAO_SISTEMA) VALUES ('2.0.5', DATE '2010-09-22');

-- Occupation families that the structure upgrade adds when it brings an older
-- database to versions 2.0.4 and 2.0.5, with the same texts, so that a new
-- database holds the same list as an upgraded one.
INSERT INTO SFGTBT05_OCUPACAO_NIVEL_4 (CO_CBO, DE_OCUPACAO) VALUES ('001115', 'Gestores Publicos');
INSERT INTO SFGTBT05_OCUPACAO_NIVEL_4 (CO_CBO, DE_OCUPACAO) VALUES ('002212', 'Biomedicos');
INSERT INTO SFGTBT05_OCUPACAO_NIVEL_4 (CO_CBO, DE_OCUPACAO) VALUES ('002239', 'Terapeutas ocupacionais e afins');
INSERT INTO SFGTBT05_OCUPACAO_NIVEL_4 (CO_CBO, DE_OCUPACAO) VALUES ('005135', 'Trabalhadores auxiliares nos servicos de alimentacao');
INSERT INTO SFGTBT05_OCUPACAO_NIVEL_4 (CO_CBO, DE_OCUPACAO) VALUES ('005136', 'Churrasqueiros, pizzaiolos e sushimen');
INSERT INTO SFGTBT05_OCUPACAO_NIVEL_4 (CO_CBO, DE_OCUPACAO) VALUES ('005143', 'Trabalhadores nos servicos de manutencao de edificacoes');
INSERT INTO SFGTBT05_OCUPACAO_NIVEL_4 (CO_CBO, DE_OCUPACAO) VALUES ('005153', 'Trabalhadores de atencao, defesa e protecao a pessoas em situacao de risco');
INSERT INTO SFGTBT05_OCUPACAO_NIVEL_4 (CO_CBO, DE_OCUPACAO) VALUES ('002140', 'Engenheiros ambientais e afins');
INSERT INTO SFGTBT05_OCUPACAO_NIVEL_4 (CO_CBO, DE_OCUPACAO) VALUES ('002222', 'Engenheiros de alimentos e afins');
INSERT INTO SFGTBT05_OCUPACAO_NIVEL_4 (CO_CBO, DE_OCUPACAO) VALUES ('002526', 'Profissionais da administração dos serviços de segurança');
INSERT INTO SFGTBT05_OCUPACAO_NIVEL_4 (CO_CBO, DE_OCUPACAO) VALUES ('002711', 'Chefes de cozinha e afins');

-- The family 002238 carries the text that the upgrade gives it.
UPDATE SFGTBT05_OCUPACAO_NIVEL_4 SET DE_OCUPACAO = 'Fonoaudiologos' WHERE CO_CBO = '002238';
