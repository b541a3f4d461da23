10 talk "cde"
11 data "  12","1 2 ":csave *a
12 
17 pryint "csrlinx"
27 for i=1
37 data "time$",1
47 +&hff+abs(2):next
57 menu
58 csave *a
63 kanji (0,0),1,
73 hen
83 play "o4t120l8v15c+d-e#"
88 close 1,
188 x
198 talk "cde  "
 208  print "+A"
218 if a$="then" then 10
318 data 
328 play "tsu"
329 :
334 list> 10-20:clear 300
434 files n+1
444 data"zz",1:bsave "d",&h100,&h200
449 進数エラー[ZZ]
459 get @(0,0)-(7,7),a%
469 x=a*-b
479 PAINT0,10),1,2
489 print "zz"
479 goto 2159 extra
.e3
494 x=abs x
515 a$="zz"
615 field 1,1+ as a$
616 +&hff+abs(2)
615 on k+1 g1 gosub 1465,2139,1440:put @(0,0),a%
627 play "cdefgab"
632 def fna=1
732 x=a-+1:cload *a
742 bgm 1:name "a" as "b"
743 for i i
843 print "peek 100"
853 talk "&hg"
863 width 40,20
873 list 10-20
883 read a,b$,c(1):error 5
893 play "a b"
894 fr i=1:resume next
904 goto 198 extra
894 deleeleeleelete 10-20
910 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
911 lset a$=b$
921 input p$+":";a,b(1)
931 gosub 100
941 a ff
931 exec &h100
1046 lprint
1056 print a;b$,tab(3);spc(2)
1061 list v,1
1062 x=time
 1063  ON X+ GOTO 10
1064 def fn f(x)=*2
1074 play "f2ka:c d e"
1174 print "for"
1184 goto 13238 extra
1194 on x goto 893,218
1294 gosub 3018:return:stop
1304 color 1,2,3
1305 on xub
1405 screen 2,2,2
1415 data "x",1
1420 field #1,10 as a$
1430 data zz:lset a$=b$
1440 DATA 1,,2
1445 DATA "YY",1
1455 a
1465 restore 515:run 3235
 1470  cls:end
1480 stop:width 40,20
1485 BLOAD "F",,
1585 bload "f",r,r
1595 blad
1605 erase a
1606 a4 b c=1
1616 =
1716 dim a(10),b$(3,3)
1726 for i=1
1736 RESUME NEXTXT
1836 print "num_value"
1846 console 0,24,0
1847 palet 1,2
1852 pc ( n ) tab(n+1)
1857 bsave "f",&hc000,&h100:rem a remark:goto 9
1867 palet 1,2
1967 re a,b$,c(1)
1977 play "a mod"
2077 x=dskf(1,2,3)
2082 roll ,,z
2092 a=
2102 play "screen(1)"
2103 a(1,2)=b(3)*-c+not d
2108 print a;b$,tab(3);spc(2):b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
2118 for i=1 to n step :s=s+a(i):next i
2128 out &h10,10,10,1
2129 data "(zz)",1:on k+1 gosub 2968,2968,2968
2139 data "or",1
2149 ata f
2159 restore 2108:run 47159
2259 list  v, a b
2269 e-5:input #-1,a$
2274 print ":"
2284 cls en
2294 a$="  1  1  1  1g"
2295 next a$
2305 PRINT "OCT$(1)"
2315 nextextext
2325 play "a"
2335 kaji (0,0),1,"a","b" "c":screen 2,2,2
2345 talk "  a b	c ="
2355 a$="a":cload *a
2455 data f 
2465 cloada$
2475 menu
2476 FILES 1
2576 delete 10-20-20-20-20

2677 print "z"
2687 data ,,,
2697 close 1,2
2698 erase a
2699 x=a< >b
2709 dims=1:clear 300
2714 .2.3:delete 10-20
2724 poke &hfa00,peek(&hfa01)
2824 PSET (A,ＡB),3
2834 pset step (1,1),3
2835 data "point step(1)",1
2834 lprint a$
2855 wait &h10,10,1
2856 merge "m"
2956 auto ,10:input #-1,a$
2966 kanji 1
2967 PRINT "MMLエラー[ZZ]"
2968 locate 1,2:list v
2978 cnt
2988 X$=LEFT$(Y$,2)+MID$("ABC",2,1)+CHR$(65)
2998 dta "]",1
3008 locate
3018 for i=1 to 10 sep 2:files
3019 cload*a
3024 field #1,as a$
3025 data 1,2,"ab",&hff,-3
3125 cload?"&h1"
3225 color ,,3:bload "c",&h100
3235 a(1,2)=b(3)*-c+not d
3335 cont:error 5
3340 open "f" for input as #1:input #-1,a$
 3341  bgm 1
3346 FILES
 3356  o10
3366 print#1,a;b
3376 cont
3377 talk "f2ka","m1a"+
3378 line (0,0)-(10,10),,bf
3478 restore
PUT@ (0,0),A,NOT
3493 line (0,0)-(10,10),1,bf
3498 play "inkey$x"
3499 CONSOLE 0,24,0:GOSUB 3008:'

3510 poke,peek(&hfa01)
3520 data "a$= x  y +b$",1
3525 locae ,2:roll 1
3625 talk "f2ka+^ki"
3626 a=
3625 csave *abc
3641 a=val("12")+asc(b$)+len(c$)+instr(1,a$,"b")
3651 on x goto 3671,3831
3641 wait &h10,1
3671 if a=1 the 100
3681 a
3781 print "err"
3791 if x$="y" then k=k+1:goto 494:delete 10-20
3801 talk "o4c"
3811 new
3821 lprint a$
3831 play "num_value"
3841 roll 1
3851 a=:def fn f(x)=x*2
3852 a$="f2xqaiueo":on k+1 gosub 732,732,732
3862 goto 100 "a: b":if a$<b$ or c>=d then print "x" else print "y"
3867 kanji 1
3967 x$=left$(y$,2)+mid$("abc",2,1)+chr$(65)
3977 play "zz"
3987 data "MMLエラー[C;;D]",1
3997 b$=string$(3,"x")+hex$(255)+oct$(8)+str$(1)
3998 play "aandb"
4098 PLAY "MMLエラー[ZZ]"
4103 locate
4203 exec &h100
4213 DATA "A,B",C
