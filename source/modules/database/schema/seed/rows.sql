-- The rows that a new database starts with, apart from its accounts and its first problem.

insert into DZEED (FID, FVALUE) values (0, 0)^

insert into DDIRECTIVE (FID, FNAME, FVALUE) values (0, 'SILENCE', '0')^
insert into DDIRECTIVE (FID, FNAME, FVALUE) values (10, 'SIGNUPALLOW', '0')^
insert into DDIRECTIVE (FID, FNAME, FVALUE) values (11, 'SIGNUPMESSAGE', '')^
insert into DDIRECTIVE (FID, FNAME, FVALUE) values (12, 'SIGNUPAUTOBAN', '1')^
insert into DDIRECTIVE (FID, FNAME, FVALUE) values (13, 'PRINTALLOW', '0')^

insert into DFORUM (FID, FTOPICSCOUNT, FREPLIESCOUNT, FNAMERU, FNAMEEN, FINFORU, FINFOEN)
values (1, 0, 0, 'Общие вопросы', 'Common questions', '', '')^
insert into DFORUM (FID, FTOPICSCOUNT, FREPLIESCOUNT, FNAMERU, FNAMEEN, FINFORU, FINFOEN)
values (2, 0, 0, 'Обсуждение задач', 'Discussion of problems', '', '')^
insert into DFORUM (FID, FTOPICSCOUNT, FREPLIESCOUNT, FNAMERU, FNAMEEN, FINFORU, FINFOEN)
values (3, 0, 0, 'Обсуждение сборников, турниров, разделов', 'Discussion of volumes, contests, sections', '', '')^

-- Participants see a problem once its contest has started, so the contest of all other problems started long ago.
execute procedure DCONTEST_CREATE(0, '2000-01-01', '2000-01-01', '2000-01-01', 1,
    'вне турниров', 'outside any contest', '', '')^
execute procedure DSECTION_CREATE(0, 'вне разделов', 'outside any section', '', '')^
execute procedure DVOLUME_CREATE(0, 'вне сборников', 'outside any volume', '', '')^

execute procedure DSECTION_CREATE(gen_id(GSECTION_ID, 1), 'Разные задачи', 'Miscellaneous', '', '')^
execute procedure DVOLUME_CREATE(gen_id(GVOLUME_ID, 1), 'Первые шаги', 'First steps',
    'Задачи для знакомства с системой', 'Problems for getting to know the system')^
